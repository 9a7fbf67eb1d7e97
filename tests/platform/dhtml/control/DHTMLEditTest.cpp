/*
 * Drives a DHTMLEdit control hosted on a headless form, checking the events it raises and what its
 * property paths, calls and host input do to the page. ViewWindow binds each control event to a
 * handler that appends the event's name to events, so tests compare the exact order in which
 * events were raised. The fixture owns an Application built over a HeadlessBackend and keeps a raw
 * pointer to that backend to read its transcript of message boxes and printouts. It shows the
 * window through the dispatcher and clears events afterwards; tests reach that one window through
 * forms::form<ViewWindow>().
 */
#include "platform/dhtml/control/DHTMLEdit.h"

#include "platform/dhtml/editing/DesignCommand.h"
#include "platform/error/Error.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/UserInput.h"
#include "platform/forms/headless/HeadlessBackend.h"
#include "tests/support/TemporaryRoot.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace platform::dhtml {
namespace {

using forms::Value;
namespace input = forms::input;

class ViewWindow : public forms::Form {
public:
    ViewWindow()
        : Form("ViewWindow")
    {
        // Each binding pairs one control event with the handler below that records it; the
        // ShowContextMenu handler takes two ints and ignores them.
        on(DHTMLEdit1.DisplayChanged, &ViewWindow::DHTMLEdit1_DisplayChanged);
        on(DHTMLEdit1.onclick, &ViewWindow::DHTMLEdit1_onclick);
        on(DHTMLEdit1.ondblclick, &ViewWindow::DHTMLEdit1_ondblclick);
        on(DHTMLEdit1.onkeyup, &ViewWindow::DHTMLEdit1_onkeyup);
        on(DHTMLEdit1.ShowContextMenu, &ViewWindow::DHTMLEdit1_ShowContextMenu);
        on(DHTMLEdit1.GotFocus, &ViewWindow::DHTMLEdit1_GotFocus);
    }

    DHTMLEdit DHTMLEdit1 { this, "DHTMLEdit1" };
    std::vector<std::string> events;
    // When set, the DisplayChanged handler throws after recording its name, so a test can see how
    // an Error raised in a handler is reported.
    bool fail_on_display_change = false;

private:
    void design() override { DHTMLEdit1.move(0, 0, 6000, 4000); }
    void DHTMLEdit1_DisplayChanged()
    {
        events.push_back("DisplayChanged");
        if (fail_on_display_change)
            throw Error(error_number::file_not_found);
    }
    void DHTMLEdit1_onclick() { events.push_back("onclick"); }
    void DHTMLEdit1_ondblclick() { events.push_back("ondblclick"); }
    void DHTMLEdit1_onkeyup() { events.push_back("onkeyup"); }
    void DHTMLEdit1_ShowContextMenu(int, int) { events.push_back("ShowContextMenu"); }
    void DHTMLEdit1_GotFocus() { events.push_back("GotFocus"); }
};

class DHTMLEditTest : public ::testing::Test {
protected:
    DHTMLEditTest()
    {
        auto backend = std::make_unique<forms::HeadlessBackend>();
        // The raw pointer is taken before ownership moves into the Application, and it stays valid
        // only while m_app lives.
        m_backend = backend.get();
        // keep_running turns an error raised in a handler into a message box in the backend's
        // transcript instead of ending the program; RaisesDisplayChangedThroughTheDispatcher
        // relies on this.
        m_app
            = std::make_unique<forms::Application>("Test", "", forms::OnRuntimeError::keep_running, std::move(backend));
        m_app->dispatch([] { forms::form<ViewWindow>().show(); });
        // Showing the window may raise events of its own, so clearing here leaves each test only
        // the events its own steps cause.
        window().events.clear();
    }
    // Ends the application in the destructor body, before any member is destroyed, so the
    // temporary root still exists while the application shuts down.
    ~DHTMLEditTest() override { m_app.reset(); }

    ViewWindow& window() { return forms::form<ViewWindow>(); }
    DHTMLEdit& view() { return window().DHTMLEdit1; }

    // LoadsDocumentsByCall writes a file under this root's c folder, and the control then loads
    // that file by a drive-C path.
    tessary_test::TemporaryRoot m_root { "tessary-dhtmledit" };
    forms::HeadlessBackend* m_backend = nullptr;
    std::unique_ptr<forms::Application> m_app;
};

TEST_F(DHTMLEditTest, ServesTheScriptPathsOfThePage)
{
    view().set("DocumentHTML", Value("<HTML><BODY bgcolor=\"#FF0000\"><P id=x>Hi</P></BODY></HTML>"));
    // Member names in these paths ignore case, as ACTIVEELEMENT below shows; bgColor reads back
    // lower-cased from the #FF0000 the page wrote, and setting DocumentHTML marks the page dirty.
    EXPECT_EQ(view().get("activeElement.innerHTML").to_string(), "<P id=x>Hi</P>");
    EXPECT_EQ(view().get("body.tagName").to_string(), "BODY");
    EXPECT_EQ(view().get("bgColor").to_string(), "#ff0000");
    EXPECT_TRUE(view().get("IsDirty").to_bool());
    EXPECT_EQ(view().get("CurrentDocumentPath").to_string(), "");

    view().set("ACTIVEELEMENT.innerHTML", Value("<B>new</B>"));
    view().set("body.onclick", Value("go()"));
    EXPECT_EQ(view().get("body.onclick").to_string(), "go()");
    EXPECT_EQ(view().DOM().body()->innerHTML(), "<B>new</B>");
    EXPECT_THROW(view().get("activeElement.nothing"), forms::UnknownMember);
    // Reading an unknown member and writing to a read-only one both throw UnknownMember.
    EXPECT_THROW(view().set("body.tagName", Value("P")), forms::UnknownMember);
}

TEST_F(DHTMLEditTest, RaisesDisplayChangedThroughTheDispatcher)
{
    window().fail_on_display_change = true;
    view().DOM().body()->set_innerHTML("<P>x</P>");
    // The handler's failure is reported as a run-time error; it never reaches
    // the code that changed the page.
    EXPECT_EQ(window().events, std::vector<std::string> { "DisplayChanged" });
    // The backend records exactly one message box, and it comes from the handler's Error 53.
    ASSERT_EQ(m_backend->transcript().size(), 1u);
    EXPECT_EQ(
        m_backend->transcript()[0], R"(msgbox "Test" "Run-time error '53':\n\nFile not found" ok critical -> ok)");
}

TEST_F(DHTMLEditTest, TurnsTheHostsInputIntoItsOwnEvents)
{
    input::click(view());
    input::double_click(view());
    input::key(view(), *forms::parse_key("A"));
    input::mouse_down(view(), forms::mouse_button::right);
    // Traced: the click gives onclick; the double click gives a second onclick before ondblclick;
    // the key A changes the page, so DisplayChanged comes before onkeyup; the right button gives
    // ShowContextMenu.
    EXPECT_EQ(window().events,
        (std::vector<std::string> { "onclick", "onclick", "ondblclick", "DisplayChanged", "onkeyup", "ShowContextMenu" }));
}

TEST_F(DHTMLEditTest, LoadsDocumentsByCall)
{
    std::ofstream(m_root.path() / "c" / "page.html") << "<HTML><BODY><P>file</P></BODY></HTML>";
    view().call("LoadDocument", { Value("C:\\page.html") });
    EXPECT_EQ(view().CurrentDocumentPath(), "C:\\page.html");
    EXPECT_FALSE(view().IsDirty());
    EXPECT_EQ(view().get("activeElement.innerHTML").to_string(), "<P>file</P>");
    // Loading a file that is not there throws Error and leaves no current path.
    EXPECT_THROW(view().call("LoadDocument", { Value("C:\\missing.html") }), Error);
    EXPECT_EQ(view().CurrentDocumentPath(), "");
    view().call("NewDocument", {});
    EXPECT_EQ(view().get("activeElement.innerHTML").to_string(), "<P>&nbsp;</P>");
}

TEST_F(DHTMLEditTest, RunsCommandsOnTheSelectionAndRefusesWhatCannotApply)
{
    view().set_DocumentHTML("<html><body><p>Hello world</p></body></html>");
    view().select("world");
    view().ExecCommand(design_command::BOLD);
    EXPECT_EQ(view().get("body.innerHTML").to_string(), "<p>Hello <B>world</B></p>");
    // The three-argument form passes its third value, and the one-argument call after it returns
    // "Arial" as its reply.
    view().call("ExecCommand", { Value(5044), Value(0), Value("Arial") });
    EXPECT_EQ(view().call("ExecCommand", { Value(5013) }).to_string(), "Arial");
    // A command that cannot apply to this selection throws Error, and so does selecting text the
    // page does not contain.
    EXPECT_THROW(view().ExecCommand(design_command::INSERTROW), Error);
    EXPECT_THROW(view().select("missing"), Error);
}

TEST_F(DHTMLEditTest, TypingEditsThePageAtTheSelection)
{
    view().set_DocumentHTML("<html><body><p>ab</p></body></html>");
    view().select("b");
    // Typing replaces the selected b, which gives axy; Backspace then removes the y, and Enter
    // starts a paragraph that the editor writes as <P>&nbsp;</P> after the first one.
    input::type(view(), "xy");
    EXPECT_EQ(view().get("body.innerText").to_string(), "axy");
    input::key(view(), *forms::parse_key("Backspace"));
    input::key(view(), *forms::parse_key("Enter"));
    EXPECT_EQ(view().get("body.innerHTML").to_string(), "<p>ax</p><P>&nbsp;</P>");
}

// Keys the page takes for itself: each is one undo step, raises DisplayChanged
// as the command does and onkeyup as every key, and types nothing.
TEST_F(DHTMLEditTest, ShiftEnterAndCtrlBIUAreThePagesOwnKeys)
{
    struct OwnKeyCase {
        const char* key;
        const char* body;
    };
    const OwnKeyCase cases[] = {
        { "Ctrl+B", "<p>ab <B>cd</B></p>" },
        { "Ctrl+I", "<p>ab <I>cd</I></p>" },
        { "Ctrl+U", "<p>ab <U>cd</U></p>" },
        { "Shift+Enter", "<p>ab <BR></p>" },
    };
    for (const OwnKeyCase& c : cases) {
        view().set_DocumentHTML("<html><body><p>ab cd</p></body></html>");
        view().select("cd");
        // Cleared after loading and selecting, so the comparison sees only the events caused by
        // the key.
        window().events.clear();
        input::key(view(), *forms::parse_key(c.key));
        EXPECT_EQ(view().get("body.innerHTML").to_string(), c.body) << c.key;
        EXPECT_EQ(window().events, (std::vector<std::string> { "DisplayChanged", "onkeyup" })) << c.key;
        // A single UNDO must restore the original body, which shows that each key counts as one
        // step.
        view().ExecCommand(design_command::UNDO);
        EXPECT_EQ(view().get("body.innerHTML").to_string(), "<p>ab cd</p>") << c.key;
    }
}

TEST_F(DHTMLEditTest, ServesTheActiveElementsInlineStyle)
{
    view().set("activeElement.style.cssText", Value("color: red; letter-spacing: 5px"));
    // cssText comes back with property names upper-cased and values as given; a single property is
    // read by its camel-case name, and one that was never set reads false.
    EXPECT_EQ(view().get("activeElement.style.cssText").to_string(), "COLOR: red; LETTER-SPACING: 5px");
    EXPECT_EQ(view().get("activeElement.style.letterSpacing").to_string(), "5px");
    EXPECT_FALSE(view().get("activeElement.style.textDecorationOverline").to_bool());
    // The active element is the body here, so both paths show the same style.
    EXPECT_EQ(view().get("body.style.cssText").to_string(), "COLOR: red; LETTER-SPACING: 5px");
}

TEST_F(DHTMLEditTest, PrintsThePageThroughTheBackendByItsTitle)
{
    view().set_DocumentHTML("<html><head><title>My page</title></head><body><p>x</p></body></html>");
    view().PrintDocument();
    EXPECT_EQ(m_backend->transcript().back(), "printout \"My page\"");
}

TEST_F(DHTMLEditTest, TheTagDisplaySwitchIsAProperty)
{
    view().set("ShowDetails", Value(true));
    EXPECT_TRUE(view().ShowDetails());
    EXPECT_EQ(window().events, std::vector<std::string> { "DisplayChanged" });
}

} // namespace
} // namespace platform::dhtml
