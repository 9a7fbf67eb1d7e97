// The dialogs under scripts: each opened as the main window opens it, then driven
// by a script whose output must match the expected text.

#include "ColourFixture.h"
#include "editor/dialogs/Form17.h"
#include "editor/dialogs/Form18.h"
#include "editor/dialogs/Form24.h"
#include "editor/dialogs/Form25.h"
#include "platform/forms/ScriptDriver.h"

#include <sstream>

namespace editor::testing {
namespace {

struct ScriptCase {
    const char* script;
    // The page the design view holds when the dialog opens; empty for the new page.
    const char* page;
    void (*open)();
};

std::ostream& operator<<(std::ostream& out, const ScriptCase& test)
{
    return out << test.script;
}

std::string scripts_folder()
{
    return std::string(TESSARY_SOURCE_DIR) + "/tests/editor/dialogs/colour/scripts/";
}

class DialogScript : public DialogTest, public ::testing::WithParamInterface<ScriptCase> {
protected:
    void SetUp() override { start(); }
};

TEST_P(DialogScript, PrintsTheExpectedTranscript)
{
    if (*GetParam().page)
        main().DHTMLEdit1.set_DocumentHTML(GetParam().page);
    GetParam().open();
    std::ostringstream out;
    std::ostringstream err;
    backend().set_echo(&out);
    platform::forms::ScriptDriver driver(app(), backend(), out, err);
    ASSERT_TRUE(driver.load_file(scripts_folder() + GetParam().script + ".script"));
    ASSERT_EQ(driver.run_before_start(), 0) << err.str();
    ASSERT_EQ(driver.run(), 0) << err.str();
    EXPECT_EQ(out.str(), read_native(scripts_folder() + GetParam().script + ".expected"));
    EXPECT_EQ(err.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Scripts, DialogScript,
    ::testing::Values(ScriptCase { "colour_mixer", "", [] { show_dialog<Form18>(); } },
        ScriptCase { "page_border", "", [] { show_dialog<Form17>(); } },
        ScriptCase { "back_colour", "", [] { show_dialog<Form24>(); } },
        ScriptCase { "link_colours",
            "<html><head></head><body alink=\"#ff0000\" vlink=\"navy\"><p>Page</p></body></html>",
            [] { show_dialog<Form25>(); } }),
    [](const auto& info) { return std::string(info.param.script); });

} // namespace
} // namespace editor::testing
