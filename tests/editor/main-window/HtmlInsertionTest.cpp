/*
 * Checks that menu commands, the HTML text button's popup, a shortcut and the form-item box add
 * HTML fragments at the end of the design view's body, running the editor on the headless backend.
 * The HtmlInsertion fixture starts the editor and gives the body one paragraph. It then puts the
 * focus in the code view, fills that view with "stale" and empties the transcript, so each test
 * sees only its own dialogs and can tell whether a command refreshed the code view. Answers to
 * input and file dialogs are queued on the backend before the command runs. Parameterised suites
 * pair item names with the fragment each one must add.
 */
#include "EditorFixture.h"
#include "tests/support/UserLocale.h"
#include "platform/files/Attributes.h"
#include "platform/forms/UserInput.h"

#include <regex>

namespace editor::testing {
namespace {

namespace input = platform::forms::input;
using platform::forms::Answer;

// The body every test starts from; commands add after it, so each expected page is this text plus
// what was inserted.
constexpr std::string_view k_start = "<p>start</p>";

// A page with one paragraph; the code view has the focus (so the design view's
// change reports leave it alone) and shows something else, so that only a
// command's own refresh changes it.
class HtmlInsertion : public EditorTest {
protected:
    void SetUp() override
    {
        // Must come first: main() and the design view only exist once the application and its
        // splash have run.
        start();
        // Setting the body before the code view takes the focus and is set to "stale" means a
        // refresh caused by this setup is overwritten.
        body().set_innerHTML(k_start);
        input::focus(main().Text4);
        main().Text4.set_Text("stale");
        // Drops the startup lines so a later take_transcript holds only what the test itself
        // caused.
        take_transcript();
    }
    platform::dhtml::Element& body() { return *main().DHTMLEdit1.DOM().body(); }
    // The body's content without the line ends that the design view writes
    // between its block-level parts.
    std::string page()
    {
        // innerHTML still holds the line ends; the code view is compared against it rather than
        // against page().
        std::string html = body().innerHTML();
        // The search resumes at the same position, because erasing moves the next character there;
        // "<p>start</p>\r\n<h1>" becomes "<p>start</p><h1>".
        for (std::size_t at = html.find("\r\n"); at != std::string::npos; at = html.find("\r\n", at))
            html.erase(at, 2);
        return html;
    }
    // Fails the test when input::menu reports that the named item could not be chosen.
    void run(std::string_view item) { ASSERT_TRUE(input::menu(main().menu_item(item))); }
};

// One menu item and the exact text it appends, unclosed tags included.
struct FixedCase {
    std::string_view item;
    std::string_view fragment;
};

// Lets gtest print a case by its item name in failure output.
std::ostream& operator<<(std::ostream& out, const FixedCase& test)
{
    return out << test.item;
}

class FixedFragment : public HtmlInsertion, public ::testing::WithParamInterface<FixedCase> { };

TEST_P(FixedFragment, GoesAfterThePageAndRefreshesTheCodeView)
{
    run(GetParam().item);
    EXPECT_EQ(page(), std::string(k_start) + std::string(GetParam().fragment));
    // A refreshing command copies the body's raw HTML, line ends included, over the "stale" text.
    EXPECT_EQ(main().Text4.Text(), body().innerHTML());
    // A fixed fragment opens no dialog, so nothing is added to the transcript.
    EXPECT_TRUE(take_transcript().empty());
}

// Item names are letters and digits only, so they can serve as test names unchanged.
INSTANTIATE_TEST_SUITE_P(HtmlMenuAndScripts, FixedFragment,
    ::testing::Values(FixedCase { "jh", "<h1>Heading 1" }, FixedCase { "gj", "<h2>Heading 2" },
        FixedCase { "ghj", "<h3>Heading 3" }, FixedCase { "gjk", "<h4>Heading 4" },
        FixedCase { "d5685858", "<h5>Heading 5" }, FixedCase { "hjkhjk76", "<h6>Heading 6" },
        FixedCase { "fhj576", "<p>Paragraph area" }, FixedCase { "dgh5", "<Address>Address area" },
        FixedCase { "dfdf57", "<TT>Teletext area" }, FixedCase { "ghjy76", "<EM>Emphasis area" },
        FixedCase { "dfgds", "<KBD>Keybord area" }, FixedCase { "ert643w5", "<PRE> Formated area" },
        FixedCase { "cgdhy6e6", "<Cite> Citation area" }, FixedCase { "drtgwert54", "&copy;" },
        FixedCase { "dtst654", "&trade;" }, FixedCase { "fghfdh", "&reg;" },
        FixedCase { "tretet", "<Script language=javascript>" }, FixedCase { "trete", "<Script language=VBscript>" }),
    [](const auto& info) { return std::string(info.param.item); });

TEST_F(HtmlInsertion, TheHtmlTextButtonPopsTheHtmlMenuUpOnTheLeftPressOnly)
{
    // A right press opens no popup and inserts nothing.
    input::mouse_down(main().button("Command67"), platform::forms::mouse_button::right);
    EXPECT_EQ(app().open_popup(), nullptr);
    EXPECT_EQ(page(), k_start);
    // The press alone, the button still held.
    input::mouse_down(main().button("Command67"), platform::forms::mouse_button::left);
    // The left press alone opens the popup, before any release.
    EXPECT_EQ(app().open_popup(), &main().menu_item("Menu"));
    run("dtst654");
    EXPECT_EQ(page(), std::string(k_start) + "&trade;");
}

TEST_F(HtmlInsertion, AddCommentPutsTheAnswerInAsItIsWithoutRefreshing)
{
    // One round each for text, an empty answer and a cancelled dialog; cancel is treated like
    // empty, giving "<!---->", and "a <b> c" gives "<p>start</p><!--a <b> c-->", with its markup
    // not escaped.
    for (std::optional<std::string> answer :
        { std::optional<std::string>("a <b> c"), std::optional<std::string>(""), std::optional<std::string>() }) {
        // Reset on each round so each page holds exactly one comment.
        body().set_innerHTML(k_start);
        backend().queue_input(answer);
        run("er45");
        EXPECT_EQ(page(), std::string(k_start) + "<!--" + answer.value_or("") + "-->");
    }
    EXPECT_EQ(main().Text4.Text(), "stale");
    // Only the first dialog is checked, together with the answer it was given.
    EXPECT_EQ(take_transcript().front(),
        "input \"Add Comment\" \"Input your comment to display in coding window.\" -> \"a <b> c\"");
}

TEST_F(HtmlInsertion, AddCommentRunsFromItsShortcutInTheCodeView)
{
    backend().queue_input("note");
    // The key goes to the code view, which holds the focus since SetUp.
    input::key(main().Text4, *platform::forms::parse_key("Ctrl+F3"));
    EXPECT_EQ(page(), std::string(k_start) + "<!--note-->");
}

TEST_F(HtmlInsertion, DateAndTimeStartsWithABlankAndDoesNotRefresh)
{
    run("ey346");
    // In the "C" locale the general format has unpadded month and day, a four-digit year and a
    // 12-hour time with AM or PM, all after a single leading blank.
    static const std::regex general_date(R"(<p>start</p> \d{1,2}/\d{1,2}/\d{4} \d{1,2}:\d{2}:\d{2} (AM|PM))");
    EXPECT_TRUE(std::regex_match(page(), general_date)) << page();
    EXPECT_EQ(main().Text4.Text(), "stale");
}

TEST_F(HtmlInsertion, DateAndTimeIsInTheUsersLocale)
{
    // The test skips itself when the machine lacks the locale.
    if (!tessary_test::UserLocale::installed("de_DE.UTF-8"))
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed (test.sh generates it)";
    tessary_test::UserLocale german("de_DE.UTF-8");
    run("ey346");
    // Under German conventions the pattern has two-digit parts separated by dots and a 24-hour
    // time with no AM/PM.
    static const std::regex general_date(R"(<p>start</p> \d{2}\.\d{2}\.\d{4} \d{2}:\d{2}:\d{2})");
    EXPECT_TRUE(std::regex_match(page(), general_date)) << page();
}

TEST_F(HtmlInsertion, AddNewAppendsNothingForAnEmptyAnswerAndTakesBlanksAsTheyAre)
{
    // An empty answer and a cancelled one both leave the page unchanged.
    backend().queue_input("");
    run("ete45te64");
    backend().queue_input(std::nullopt);
    run("ete45te64");
    EXPECT_EQ(page(), k_start);
    // A lone blank is not trimmed: it ends up right after "clsid:" in the object tag.
    backend().queue_input(" ");
    run("ete45te64");
    EXPECT_EQ(page(), std::string(k_start) + "<Object classid=\"clsid: \"></object>");
    EXPECT_EQ(main().Text4.Text(), "stale");
    EXPECT_EQ(take_transcript().front(), "input \"Brenix HTML Editor\" \"Active-X's Class ID\" -> \"\"");
}

// Attach Stylesheet: which chosen files it links.
struct StyleSheetCase {
    // A drive path under C:\site, mapped to the test's root.
    std::string_view file; // chosen in the dialog
    bool create; // the file exists
    bool linked;
};

std::ostream& operator<<(std::ostream& out, const StyleSheetCase& test)
{
    return out << test.file;
}

class AttachStylesheet : public HtmlInsertion, public ::testing::WithParamInterface<StyleSheetCase> { };

TEST_P(AttachStylesheet, LinksOnlyAnExistingFileWhoseNameEndsInLowerCaseCss)
{
    std::string path = "C:\\site\\" + std::string(GetParam().file);
    // Cases that leave the file uncreated check that a name alone is not enough.
    if (GetParam().create)
        write_native(native(path), "p { color: red }");
    backend().queue_file(path);
    run("edtyet5");
    // The link tag is written with one blank before it and one after it.
    std::string link = " <link rel=stylesheet type=text/css href=\"" + path + "\"> ";
    EXPECT_EQ(page(), GetParam().linked ? std::string(k_start) + link : std::string(k_start));
    EXPECT_EQ(main().Text4.Text(), "stale");
    // The open dialog is the only line: a refused file brings up no message.
    EXPECT_EQ(take_transcript(),
        std::vector<std::string> {
            "dialog open \"Select stylesheet\" -> \"C:\\\\site\\\\" + std::string(GetParam().file) + "\"" });
    // The command sets the dialog's filter, so the value can only be read after it has run.
    EXPECT_EQ(main().csl.Filter(), "Style Sheets (*.css)|*.css");
}

// The name test is case sensitive and only looks at the last three letters: "main.CSS" and
// "main.Css" are refused, while "sheetcss" and the bare "css" are linked.
INSTANTIATE_TEST_SUITE_P(Files, AttachStylesheet,
    ::testing::Values(StyleSheetCase { "main.css", true, true }, StyleSheetCase { "main.CSS", true, false },
        StyleSheetCase { "main.Css", true, false }, StyleSheetCase { "sheetcss", true, true },
        StyleSheetCase { "css", true, true }, StyleSheetCase { "missing.css", false, false },
        StyleSheetCase { "main.txt", true, false }),
    [](const auto& info) {
        std::string name(info.param.file);
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(HtmlInsertion, AttachStylesheetRefusesHiddenFilesAndFolders)
{
    write_native(native("C:\\site\\hidden.css"), "");
    // A hidden file and a folder whose name ends in ".css" are both refused, even though the name
    // passes.
    platform::files::set_attributes("C:\\site\\hidden.css", platform::files::attribute::hidden);
    std::filesystem::create_directories(native("C:\\site\\folder.css"));
    backend().queue_file("C:\\site\\hidden.css");
    run("edtyet5");
    backend().queue_file("C:\\site\\folder.css");
    run("edtyet5");
    EXPECT_EQ(page(), k_start);
}

TEST_F(HtmlInsertion, AttachStylesheetCancelledUsesTheFileKeptInTheDialog)
{
    write_native(native("C:\\site\\main.css"), "");
    write_native(native("C:\\site\\back.jpg"), "");
    std::string link = " <link rel=stylesheet type=text/css href=\"C:\\site\\main.css\"> ";
    backend().queue_file("C:\\site\\main.css");
    run("edtyet5");
    // A cancelled dialog links whatever file the dialog still holds, here main.css again, so the
    // link appears twice.
    backend().queue_file(std::nullopt);
    run("edtyet5");
    EXPECT_EQ(page(), std::string(k_start) + link + link);
    // A picture chosen for the background is kept instead: no link then.
    backend().queue_file("C:\\site\\back.jpg");
    // Choosing a picture for the background leaves back.jpg in the shared dialog; the next cancel
    // finds a name without "css" and adds nothing.
    run("duyeey7");
    backend().queue_file(std::nullopt);
    run("edtyet5");
    EXPECT_EQ(page(), std::string(k_start) + link + link);
}

TEST_F(HtmlInsertion, TheFormItemBoxListsTheTwelveItemsWithNoneChosen)
{
    const std::vector<std::string> items { "Button", "Text box", "Password box", "Check box", "Radio button",
        "Toggle combo", "Textarea", "File Browser", "Frame", "Reset", "Submit", "Hidden" };
    ComboBox& box = main().Combo1;
    // The assertion stops the loop below from reading past the box's list.
    ASSERT_EQ(box.ListCount(), 12);
    for (int index = 0; index < 12; ++index)
        EXPECT_EQ(box.List(index), items[static_cast<std::size_t>(index)]);
    // At startup no item is selected and the box text is empty.
    EXPECT_EQ(box.ListIndex(), -1);
    EXPECT_EQ(box.Text(), "");
}

struct FormItemCase {
    std::string_view item; // menu item
    std::string_view text; // in the box
    std::string_view fragment;
};

std::ostream& operator<<(std::ostream& out, const FormItemCase& test)
{
    return out << test.item;
}

class FormItem : public HtmlInsertion, public ::testing::WithParamInterface<FormItemCase> { };

// Each form item is inserted twice: first through its menu item, then by choosing its text in the
// box. Both ways must produce the same fragment.
TEST_P(FormItem, MenuItemAndBoxChoiceInsertTheSameFragment)
{
    run(GetParam().item);
    std::string fragment(GetParam().fragment);
    EXPECT_EQ(page(), std::string(k_start) + fragment);
    EXPECT_EQ(main().Text4.Text(), body().innerHTML());
    // The menu item also sets the box to show its own entry.
    EXPECT_EQ(main().Combo1.Text(), GetParam().text);
    body().set_innerHTML(k_start);
    // Clearing the selection means that choosing the same text afterwards counts as a change
    // again.
    main().Combo1.set_ListIndex(-1);
    ASSERT_TRUE(input::choose(main().Combo1, GetParam().text));
    EXPECT_EQ(page(), std::string(k_start) + fragment);
}

// "Toggle combo" is missing from this suite because it asks for values; the test after the next
// one covers it.
INSTANTIATE_TEST_SUITE_P(FormItems, FormItem,
    ::testing::Values(FormItemCase { "ert6e54645", "Button", "<INPUT TYPE=Button Value=Button >" },
        FormItemCase { "dfyety", "Text box", "<INPUT TYPE=Text Value=Text >" },
        FormItemCase { "dfgye6", "Password box", "<INPUT TYPE=PASSWORD Value=Password >" },
        FormItemCase { "fhewr5tw46", "Check box", "<INPUT TYPE=CHECKBOX Value=Check >" },
        FormItemCase { "rfurt6y756", "Radio button", "<INPUT TYPE=Radio Value=Radio >" },
        FormItemCase { "tujtyy7e56", "Textarea", "<Textarea>" },
        FormItemCase { "ye574654e", "File Browser", "<INPUT TYPE=FILE >" },
        FormItemCase { "tyes565", "Frame", "<fieldset><legend>Frame</legend></fieldset>" },
        FormItemCase { "fgher6e5", "Reset", "<INPUT TYPE=Reset Value=Reset >" },
        FormItemCase { "dfye56e54", "Submit", "<INPUT TYPE=Submit Value=Submit >" },
        FormItemCase { "dhd", "Hidden", "<INPUT TYPE=Hidden>" }),
    [](const auto& info) { return std::string(info.param.item); });

TEST_F(HtmlInsertion, AFormItemMenuItemInsertsEvenWhenTheBoxShowsItsItem)
{
    run("dfyety");
    // A second run of the same item inserts again, even though the box already shows that item.
    run("dfyety");
    EXPECT_EQ(page(), std::string(k_start) + "<INPUT TYPE=Text Value=Text ><INPUT TYPE=Text Value=Text >");
    EXPECT_EQ(main().Combo1.Text(), "Text box");
}

TEST_F(HtmlInsertion, ToggleComboAsksBothValuesAndTakesEmptyAnswers)
{
    // Answers are used in queue order: the first fills the selected option, the second the other
    // option.
    backend().queue_input("One");
    backend().queue_input("Two");
    run("rty56");
    EXPECT_EQ(page(), std::string(k_start) + "<Select Name= Combo> <Option selected>One<Option>Two");
    EXPECT_EQ(take_transcript(),
        (std::vector<std::string> { "input \"Toggle Combo\" \"Toggle Combo Selected Value 1\" -> \"One\"",
            "input \"Toggle Combo\" \"Toggle Combo Value 2\" -> \"Two\"" }));
    body().set_innerHTML(k_start);
    // A cancelled dialog and an empty answer both leave the option text empty.
    backend().queue_input(std::nullopt);
    backend().queue_input("");
    run("rty56");
    EXPECT_EQ(page(), std::string(k_start) + "<Select Name= Combo> <Option selected><Option>");
    EXPECT_EQ(main().Combo1.Text(), "Toggle combo");
}

TEST_F(HtmlInsertion, ClearingTheBoxOnlyRefreshesTheCodeView)
{
    run("dhd");
    main().Text4.set_Text("stale");
    // Clearing the box only copies the body into the code view; no fragment is inserted.
    main().Combo1.set_ListIndex(-1);
    EXPECT_EQ(page(), std::string(k_start) + "<INPUT TYPE=Hidden>");
    EXPECT_EQ(main().Text4.Text(), body().innerHTML());
}

} // namespace
} // namespace editor::testing
