// The design view's own windows and its clipboard on the headless backend,
// from C++ and from scripts (select, then a command, then the window's
// controls), with a host control that wires the editor as the design view does.
#include "platform/dhtml/DesignEngine.h"
#include "platform/dhtml/dialogs/FindDialog.h"
#include "platform/dhtml/dialogs/FontDialog.h"
#include "platform/dhtml/dialogs/FormsClipboard.h"
#include "platform/dhtml/dialogs/FormsEditingDialogs.h"
#include "platform/dhtml/dialogs/HyperlinkDialog.h"
#include "platform/dhtml/dialogs/PictureDialog.h"
#include "platform/dhtml/dialogs/PropertiesDialog.h"
#include "platform/dhtml/editing/DesignCommand.h"
#include "platform/dhtml/editing/Editor.h"
#include "platform/error/Error.h"
#include "platform/forms/Application.h"
#include "platform/forms/Services.h"
#include "platform/forms/headless/HeadlessBackend.h"
#include "platform/forms/headless/ScriptDriver.h"

#include <gtest/gtest.h>

#include <sstream>

namespace platform::dhtml::dialogs {
namespace {

namespace dc = design_command;
using forms::Value;

// The design view as its host control wires it: the engine, the editor, the
// forms clipboard and these windows.
class DesignView final : public forms::Control {
public:
    // Connects the editor to the clipboard and the dialog set declared after it; the body runs
    // after every member is built, so both pointers refer to live objects.
    DesignView(forms::Form* form, std::string name) : Control(form, std::move(name))
    {
        editor.set_clipboard(&clipboard);
        editor.set_dialogs(&dialogs);
    }

    // The script's select command lands here and makes the editor select that text.
    void select(std::string_view text) override { editor.select_text(text); }
    Value get(std::string_view property) const override
    {
        // Scripts print DocumentHTML, which here is the serialized DOM; every other property goes
        // to the base Control.
        if (forms::is_member(property, "DocumentHTML"))
            return engine.DOM().serialize();
        return Control::get(property);
    }
    Value call(std::string_view method, const std::vector<Value>& args) override
    {
        // Only ExecCommand with a command number is handled here. The value is the third argument
        // and is passed only when exactly three arguments come; a command with no reply gives an
        // empty Value.
        if (!forms::is_member(method, "ExecCommand") || args.empty())
            return Control::call(method, args);
        auto reply = editor.exec_command(args[0].to_int(), args.size() == 3 ? args[2].to_string() : "");
        return reply ? Value(*reply) : Value();
    }

    // Declared mutable so the const get can reach the DOM, and declared before editor, which is
    // built on it.
    mutable DesignEngine engine;
    editing::Editor editor { engine };
    FormsClipboard clipboard;
    FormsEditingDialogs dialogs { *this };
};

class HostWindow final : public forms::Form {
public:
    // Form1 and DHTMLEdit1 are the names that scripts use to address the form and the control.
    HostWindow() : Form("Form1") {}
    DesignView DHTMLEdit1 { this, "DHTMLEdit1" };
};

class Dialogs : public ::testing::Test {
protected:
    Dialogs()
    {
        auto backend = std::make_unique<forms::HeadlessBackend>();
        m_backend = backend.get();
        m_app = std::make_unique<forms::Application>("Dialogs Test", "", forms::OnRuntimeError::keep_running,
            std::move(backend));
        m_app->dispatch([] { forms::form<HostWindow>().show(); });
    }

    HostWindow& host() { return forms::form<HostWindow>(); }
    DesignView& view() { return host().DHTMLEdit1; }
    // Every test loads through here: the engine's document is replaced first, then the editor is
    // told, before any script selects text or runs a command.
    void load(std::string_view page)
    {
        view().engine.set_DocumentHTML(page);
        view().editor.document_replaced();
    }
    std::string page() { return view().engine.DOM().serialize(); }

    // Runs a script; its output (echoed boxes, printed values).
    std::string script(const std::string& text)
    {
        std::ostringstream out;
        std::ostringstream err;
        forms::ScriptDriver driver(*m_app, *m_backend, out, err);
        driver.load_text(text, "test.script");
        // The echo goes to out only for this run, so message boxes the script triggers become part
        // of the returned text; it is cleared before out goes out of scope.
        m_backend->set_echo(&out);
        // Both phases must return 0, and on failure the driver's error stream is printed with the
        // check.
        EXPECT_EQ(driver.run_before_start(), 0) << err.str();
        EXPECT_EQ(driver.run(), 0) << err.str();
        m_backend->set_echo(nullptr);
        return out.str();
    }

    forms::HeadlessBackend* m_backend = nullptr;
    std::unique_ptr<forms::Application> m_app;
};

TEST_F(Dialogs, FindSelectsTheNextOccurrenceAndSaysWhenThereIsNone)
{
    load("<P>one two</P><P>two</P>");
    std::string out = script(
        "call Form1.DHTMLEdit1.ExecCommand 5008\n"
        "print FindDialog.Caption\n"
        "set FindDialog.FindWhat.Text \"TWO\"\n"
        "click FindDialog.FindNext\n"
        "click FindDialog.FindNext\n"
        "click FindDialog.MatchCase\n"
        "click FindDialog.FindNext\n"
        "click FindDialog.Cancel\n");
    // Traced: the first FindNext ignores case and matches the two in the first paragraph, and the
    // second matches the two in the last paragraph. With MatchCase on, no TWO is left, so the
    // message box appears and the selection stays on the last match.
    EXPECT_EQ(out,
        "Find\n"
        "msgbox \"Find\" \"Finished searching the document. \\\"TWO\\\" was not found.\" ok information -> ok\n");
    // The selection starts in the last paragraph's text node, where the second search left it.
    EXPECT_EQ(view().editor.selection().start().node, view().engine.DOM().body()->lastChild()->firstChild());
    EXPECT_FALSE(forms::form<FindDialog>().loaded());
}

TEST_F(Dialogs, FindStartsFromTheSelectedText)
{
    load("<P>one two</P>");
    script("select Form1.DHTMLEdit1 \"two\"\ncall Form1.DHTMLEdit1.ExecCommand 5008\n");
    // The selected text fills the search box when the window opens.
    EXPECT_EQ(forms::form<FindDialog>().FindWhat.Text(), "two");
}

TEST_F(Dialogs, FontSetsNameSizeAndColourAsOneStep)
{
    load("<P>Hello world</P>");
    std::string out = script(
        "select Form1.DHTMLEdit1 \"world\"\n"
        "call Form1.DHTMLEdit1.ExecCommand 5009\n"
        "print FontDialog.FontName.Text\n"
        "print FontDialog.FontSize.Text\n"
        "print FontDialog.FontColor.Text\n"
        "set FontDialog.FontName.Text \"Arial\"\n"
        "choose FontDialog.FontSize \"5\"\n"
        "set FontDialog.FontColor.Text \"#008000\"\n"
        "click FontDialog.OK\n"
        "print Form1.DHTMLEdit1.DocumentHTML\n"
        "call Form1.DHTMLEdit1.ExecCommand 5049\n"
        "print Form1.DHTMLEdit1.DocumentHTML\n");
    // For plain text the window opens on Times New Roman, size 3 and black. OK wraps world in one
    // FONT that carries all three values, and the next command call puts the page back in a single
    // step.
    EXPECT_EQ(out,
        "Times New Roman\n3\n#000000\n"
        "<P>Hello <FONT face=Arial size=5 color=#008000>world</FONT></P>\n"
        "<P>Hello world</P>\n");
    EXPECT_FALSE(forms::form<FontDialog>().loaded());
}

TEST_F(Dialogs, FontOkChangesOnlyWhatWasChanged)
{
    load("<P>Hello <span style=\"color: green\">world</span></P>");
    std::string out = script(
        "select Form1.DHTMLEdit1 \"world\"\n"
        "call Form1.DHTMLEdit1.ExecCommand 5009\n"
        "click FontDialog.OK\n"
        "print Form1.DHTMLEdit1.DocumentHTML\n"
        "call Form1.DHTMLEdit1.ExecCommand 5009\n"
        "choose FontDialog.FontSize \"5\"\n"
        "click FontDialog.OK\n"
        "print Form1.DHTMLEdit1.DocumentHTML\n");
    // OK with nothing changed leaves the page as it was; changing only the size wraps the span in
    // a FONT with just size=5 and leaves the span's colour alone.
    EXPECT_EQ(out,
        "<P>Hello <span style=\"color: green\">world</span></P>\n"
        "<P>Hello <FONT size=5><span style=\"color: green\">world</span></FONT></P>\n");
}

TEST_F(Dialogs, FontRefusesABadColourAndStaysOpen)
{
    load("<P>Hello</P>");
    std::string out = script(
        "select Form1.DHTMLEdit1 \"Hello\"\n"
        "call Form1.DHTMLEdit1.ExecCommand 5009\n"
        "set FontDialog.FontName.Text \"Arial\"\n"
        "set FontDialog.FontColor.Text \"greenish\"\n"
        "click FontDialog.OK\n");
    // The bad colour is refused with a message box before anything is applied, so the font name
    // set alongside it is not written either.
    EXPECT_EQ(out, "msgbox \"Font\" \"\\\"greenish\\\" is no colour.\" ok exclamation -> ok\n");
    EXPECT_EQ(page(), "<P>Hello</P>");
    EXPECT_TRUE(forms::form<FontDialog>().loaded());
    EXPECT_FALSE(view().editor.can_undo());
}

TEST_F(Dialogs, HyperlinkShowsTheCurrentAddressAndLinks)
{
    load("<P>Go <A href=\"old.html\">home</A> now</P>");
    std::string out = script(
        "select Form1.DHTMLEdit1 \"now\"\n"
        "call Form1.DHTMLEdit1.ExecCommand 5016\n"
        "print HyperlinkDialog.Url.Text\n"
        "set HyperlinkDialog.Url.Text \"next.html\"\n"
        "click HyperlinkDialog.OK\n"
        "select Form1.DHTMLEdit1 \"home\"\n"
        "call Form1.DHTMLEdit1.ExecCommand 5016\n"
        "print HyperlinkDialog.Url.Text\n"
        "click HyperlinkDialog.Cancel\n"
        "print Form1.DHTMLEdit1.DocumentHTML\n");
    // A selection outside any link opens with the default address, and OK links now to next.html.
    // Selecting home inside the existing link shows its href, and Cancel leaves that link alone.
    EXPECT_EQ(out, "http://\nold.html\n<P>Go <A href=\"old.html\">home</A> <A href=\"next.html\">now</A></P>\n");
}

TEST_F(Dialogs, PictureInsertsAndEditsAnImage)
{
    load("<P>a b</P>");
    std::string out = script(
        "select Form1.DHTMLEdit1 \"b\"\n"
        "call Form1.DHTMLEdit1.ExecCommand 5017\n"
        "set PictureDialog.Source.Text \"pic.gif\"\n"
        "set PictureDialog.AlternateText.Text \"A picture\"\n"
        "click PictureDialog.OK\n"
        "print Form1.DHTMLEdit1.DocumentHTML\n"
        "call Form1.DHTMLEdit1.ExecCommand 5017\n"
        "print PictureDialog.Source.Text\n"
        "set PictureDialog.Source.Text \"\"\n"
        "click PictureDialog.OK\n"
        "click PictureDialog.Cancel\n");
    // After OK the image is selected, so the reopened window shows its source. Clearing the source
    // is refused with a message box, the window stays open until Cancel, and the image stays as
    // inserted.
    EXPECT_EQ(out, "<P>a <IMG src=\"pic.gif\" alt=\"A picture\"></P>\npic.gif\nmsgbox \"Picture\" \"A picture needs a source.\" ok exclamation -> ok\n");
    EXPECT_EQ(page(), "<P>a <IMG src=\"pic.gif\" alt=\"A picture\"></P>");
}

TEST_F(Dialogs, PropertiesOfTheSelectedElement)
{
    load("<DIV id=box style=\"color:red\">x</DIV>y");
    std::string out = script(
        "select Form1.DHTMLEdit1 \"x\"\n"
        "call Form1.DHTMLEdit1.ExecCommand 5052\n"
        "print PropertiesDialog.TagName.Caption\n"
        "print PropertiesDialog.ElementId.Text\n"
        "print PropertiesDialog.Style.Text\n"
        "set PropertiesDialog.ElementId.Text \"panel\"\n"
        "click PropertiesDialog.OK\n"
        "select Form1.DHTMLEdit1 \"y\"\n"
        "call Form1.DHTMLEdit1.ExecCommand 5052\n");
    // The window shows the tag, the id, and the style with its property name upper-cased. OK
    // writes the new id and rewrites the style in that form. Text outside any element gives error
    // 5, which the script echoes before it goes on.
    EXPECT_EQ(out, "DIV\nbox\nCOLOR: red\nerror 5 \"No element is selected.\"\n");
    EXPECT_EQ(page(), "<DIV id=panel style=\"COLOR: red\">x</DIV>y");
}

TEST_F(Dialogs, CopyGoesToTheBackendsClipboard)
{
    load("<P>Hello <B>big</B> world</P>");
    std::string out = script(
        "select Form1.DHTMLEdit1 \"big wor\"\n"
        "call Form1.DHTMLEdit1.ExecCommand 5002\n"
        "print Clipboard.HTML\n"
        "print Clipboard.Text\n");
    // A selection that crosses the end of the B element copies as HTML that keeps B and the part
    // of the word after it, and as plain text without tags.
    EXPECT_EQ(out, "<B>big</B> wor\nbig wor\n");
}

TEST_F(Dialogs, PasteTakesTheBackendsClipboard)
{
    load("<P>Hello <B>big</B> world</P>");
    // Plain text set on the forms clipboard replaces the selected Hello and is escaped when the
    // page is written, so & becomes &amp;.
    forms::clipboard::set_text("plain & simple");
    script(
        "select Form1.DHTMLEdit1 \"Hello\"\n"
        "call Form1.DHTMLEdit1.ExecCommand 5032\n");
    EXPECT_EQ(page(), "<P>plain &amp; simple <B>big</B> world</P>");
}

TEST_F(Dialogs, ReadingAndFailingCommandsFromAScript)
{
    load("<P><FONT color=red size=2>Hi</FONT> there</P>");
    std::string out = script(
        "select Form1.DHTMLEdit1 \"Hi\"\n"
        "call Form1.DHTMLEdit1.ExecCommand 5015\n"
        "call Form1.DHTMLEdit1.ExecCommand 5014\n"
        "call Form1.DHTMLEdit1.ExecCommand 5013\n"
        "call Form1.DHTMLEdit1.ExecCommand 5045 0 \"9\"\n"
        "call Form1.DHTMLEdit1.ExecCommand 5005\n"
        "call Form1.DHTMLEdit1.ExecCommand 5049\n"
        "call Form1.DHTMLEdit1.ExecCommand 5046 0 \"#0000FF\"\n"
        "call Form1.DHTMLEdit1.ExecCommand 5015\n");
    // The output answers the calls in order. First come the colour as #FF0000 although the page
    // says red, the size 2 and the default name. Then come three refusals: a size outside 1 to 7,
    // a table command with no table, and an undo with nothing done, since reads and refusals leave
    // no step. The last line reads the colour just set.
    EXPECT_EQ(out,
        "#FF0000\n2\nTimes New Roman\n"
        "error 5 \"The font size must be a number from 1 to 7.\"\n"
        "error 5 \"The selection is not in a table.\"\n"
        "error 5 \"There is nothing to undo.\"\n"
        "#0000FF\n");
    // The colour that was set is written lower-case as #0000ff, even though it reads back as
    // #0000FF, and the size is kept.
    EXPECT_EQ(page(), "<P><FONT color=#0000ff size=2>Hi</FONT> there</P>");
}

}  // namespace
}  // namespace platform::dhtml::dialogs
