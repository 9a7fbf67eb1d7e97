#pragma once

#include "platform/forms/UserInput.h"
#include "platform/forms/headless/ScriptDriver.h"
#include "tests/editor/main-window/EditorFixture.h"

#include <sstream>
#include <string>
#include <string_view>

namespace editor::testing {

namespace input = platform::forms::input;

// The editor started on a small page, with one insert dialog opened as the main
// window's openers open it.
class InsertDialogTest : public EditorTest {
protected:
    static constexpr std::string_view k_page = "<html><head><title>T</title></head><body><p>Start</p></body></html>";

    void SetUp() override
    {
        write_native(native("C:\\site\\index.html"), k_page);
        start("C:\\site\\index.html");
    }

    // show_dialog: modeless, owned by the main window, which is then disabled.
    template<class F> F& open()
    {
        F& dialog = platform::forms::form<F>();
        app().dispatch([&] {
            dialog.show(main());
            main().set_Enabled(false);
        });
        return dialog;
    }

    // The active element's HTML, as the code view shows it after a refresh.
    std::string body() { return main().DHTMLEdit1.DOM().activeElement()->innerHTML(); }

    // The page holds its earlier content followed by the fragment.
    void expect_appended(std::string_view fragment)
    {
        std::string html = body();
        std::size_t at = html.rfind(fragment);
        ASSERT_NE(at, std::string::npos) << html;
        EXPECT_EQ(at + fragment.size(), html.size()) << html;
        EXPECT_LT(html.find("Start"), at) << html;
    }

    void wait(long long milliseconds) { backend().advance(milliseconds); }

    // Runs script commands after the start; gives what they echoed and printed.
    // The script's end ends the program: one script a test.
    std::string script(const std::string& text)
    {
        std::ostringstream out;
        std::ostringstream err;
        platform::forms::ScriptDriver driver(app(), backend(), out, err);
        driver.load_text(text, "test.script");
        backend().set_echo(&out);
        EXPECT_EQ(driver.run_before_start(), 0) << err.str();
        EXPECT_EQ(driver.run(), 0) << err.str();
        backend().set_echo(nullptr);
        return out.str();
    }
};

} // namespace editor::testing
