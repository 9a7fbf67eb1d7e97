// The dialogs under scripts, run in the editor after its start as the program runs
// FORMS_SCRIPT: each script opens its dialog through the main window's opener and
// its output must match the expected text.

#include "ColourFixture.h"
#include "platform/forms/headless/ScriptDriver.h"

#include <sstream>

namespace editor::testing {
namespace {

std::string scripts_folder()
{
    return std::string(TESSARY_SOURCE_DIR) + "/tests/editor/dialogs/colour/scripts/";
}

class DialogScript : public DialogTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { start(); }
};

TEST_P(DialogScript, PrintsTheExpectedTranscript)
{
    std::ostringstream out;
    std::ostringstream err;
    backend().set_echo(&out);
    platform::forms::ScriptDriver driver(app(), backend(), out, err);
    ASSERT_TRUE(driver.load_file(scripts_folder() + GetParam() + ".script"));
    ASSERT_EQ(driver.run_before_start(), 0) << err.str();
    ASSERT_EQ(driver.run(), 0) << err.str();
    EXPECT_EQ(out.str(), read_native(scripts_folder() + GetParam() + ".expected"));
    EXPECT_EQ(err.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Scripts, DialogScript,
    ::testing::Values("colour_mixer", "page_border", "back_colour", "link_colours", "text_colour"),
    [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace editor::testing
