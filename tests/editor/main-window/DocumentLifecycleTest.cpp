/*
 * Tests the document life cycle: new, open, save, close, print, reopening the last document, full
 * preview and starting with a command-line path. The backend is fed answers and file choices in
 * order through queue_answer and queue_file. It records each message box and file dialog as a
 * transcript line, which take_transcript returns. A file dialog with nothing queued reports
 * cancel. The unreadable-page cases build a folder, named pipe, device or permission-less file,
 * then check the message and that the current file is kept.
 */
#include "EditorFixture.h"
#include "platform/forms/UserInput.h"

#include <sys/stat.h>
#include <unistd.h>

namespace editor::testing {
namespace {

namespace input = platform::forms::input;
using platform::forms::Answer;

// The body has one paragraph, so a loaded page shows "<p>Page</p>".
constexpr std::string_view k_page = "<html><head><title>T</title></head><body><p>Page</p></body></html>";

class Lifecycle : public EditorTest {
protected:
    void SetUp() override
    {
        write_native(native("C:\\site\\index.html"), k_page);
        start();
    }
    // An untitled page with a change.
    void change_page() { main().DHTMLEdit1.DOM().activeElement()->set_innerHTML("<p>Work</p>"); }
    void menu(std::string_view item) { input::menu(main().menu_item(item)); }
};

TEST_F(Lifecycle, NewAsksForAnUntitledChangedPageAndCancelKeepsIt)
{
    change_page();
    // One queued answer covers the one question. Cancel stops New, and Text4 keeps the change.
    backend().queue_answer(Answer::cancel);
    menu("g76h");
    EXPECT_EQ(take_transcript(),
        std::vector<std::string> {
            R"(msgbox "Brenix HTML Editor" "Do you want to save this Document?" yesnocancel question -> cancel)" });
    EXPECT_EQ(main().Text4.Text(), "<p>Work</p>");
}

TEST_F(Lifecycle, NewAfterYesAndACancelledSaveDialogKeepsThePage)
{
    change_page();
    backend().queue_answer(Answer::yes);
    // nullopt stands for cancelling the save dialog. New then stops, and the page and its dirty
    // flag stay.
    backend().queue_file(std::nullopt);
    menu("g76h");
    EXPECT_EQ(take_transcript(),
        (std::vector<std::string> {
            R"(msgbox "Brenix HTML Editor" "Do you want to save this Document?" yesnocancel question -> yes)",
            R"(dialog save "Save Document" -> cancel)" }));
    EXPECT_EQ(main().DHTMLEdit1.DOM().activeElement()->innerHTML(), "<p>Work</p>");
    EXPECT_TRUE(main().DHTMLEdit1.IsDirty());
}

// A titled page changed since its last load or save is asked about as an
// untitled one is; Yes saves it to its file without a dialog.
TEST_F(Lifecycle, ATitledChangedPageIsAskedAboutAndSavedToItsFile)
{
    // Opening index.html makes the page titled. After the change, answering yes saves to that file
    // with no save line in the transcript.
    backend().queue_file("C:\\site\\index.html");
    menu("sd4");
    change_page();
    backend().queue_answer(Answer::yes);
    menu("g76h");
    // Nothing is queued for this open, so it reports cancel. The page remains the one New left,
    // "<P>&nbsp;</P>".
    menu("sd4");
    EXPECT_EQ(take_transcript(),
        (std::vector<std::string> { R"(dialog open "Open Document" -> "C:\\site\\index.html")",
            R"(msgbox "Brenix HTML Editor" "Do you want to save this Document?" yesnocancel question -> yes)",
            R"(dialog open "Open Document" -> cancel)" }));
    EXPECT_NE(read_native(native("C:\\site\\index.html")).find("<p>Work</p>"), std::string::npos);
    EXPECT_EQ(main().DHTMLEdit1.DOM().activeElement()->innerHTML(), "<P>&nbsp;</P>");
}

// Saved, the page asks nothing until it changes again; IsDirty stays as it was.
TEST_F(Lifecycle, ASavedPageIsGivenUpWithoutAQuestionUntilItChangesAgain)
{
    change_page();
    // With a file name set, dg5 saves without a dialog. IsDirty stays true, yet the close asks
    // nothing, so the question does not rest on IsDirty alone.
    main().c.set_FileName("C:\\site\\work.html");
    menu("dg5");
    EXPECT_TRUE(main().DHTMLEdit1.IsDirty());
    input::close(main());
    EXPECT_TRUE(take_transcript().empty());
    EXPECT_FALSE(main().loaded());
}

TEST_F(Lifecycle, OpenSetsCaptionCurrentFileAndLastDocumentPath)
{
    // The path is mixed case. The caption shows "index.html", while the stored file name and Text1
    // keep the path exactly as chosen.
    backend().queue_file("c:\\SITE\\INDEX.HTML");
    menu("sd4");
    EXPECT_EQ(main().Caption(), "index.html - Brenix HTML Editor");
    EXPECT_EQ(main().c.FileName(), "c:\\SITE\\INDEX.HTML");
    EXPECT_EQ(main().Text1.Text(), "c:\\SITE\\INDEX.HTML");
    EXPECT_EQ(main().Text4.Text(), "<p>Page</p>");
    EXPECT_EQ(main().c.Filter(),
        "HTML Documents|*.html;*.htm;|Calyra Projects|*.calyra;|HTML Applications|*.hta;|All Files(*.*)|*.*");
}

TEST_F(Lifecycle, CancellingTheOpenDialogChangesNothing)
{
    backend().queue_file("C:\\site\\index.html");
    menu("sd4");
    change_page();
    // No skips the save. The open dialog then finds nothing queued and cancels, so the caption,
    // file and changed page all stay.
    backend().queue_answer(Answer::no);
    menu("sd4");
    EXPECT_EQ(main().Caption(), "index.html - Brenix HTML Editor");
    EXPECT_EQ(main().c.FileName(), "C:\\site\\index.html");
    EXPECT_EQ(main().DHTMLEdit1.DOM().activeElement()->innerHTML(), "<p>Work</p>");
}

TEST_F(Lifecycle, OpenAsksNothingForTheUntouchedNewPage)
{
    // Setting the new page's own content makes IsDirty true, yet Open asks nothing for it.
    main().DHTMLEdit1.DOM().activeElement()->set_innerHTML("<P>&nbsp;</P>");
    ASSERT_TRUE(main().DHTMLEdit1.IsDirty());
    menu("sd4");
    EXPECT_EQ(take_transcript(), std::vector<std::string> { R"(dialog open "Open Document" -> cancel)" });
}

TEST_F(Lifecycle, OpenAsksAgainUntilASaveLeavesAFile)
{
    change_page();
    // Queue order matters. Yes, then a cancelled save, then yes again, then a save to saved.html,
    // then an open with nothing queued: five lines. This prompt's wording and icon differ from
    // New's.
    backend().queue_answer(Answer::yes);
    backend().queue_file(std::nullopt);
    backend().queue_answer(Answer::yes);
    backend().queue_file("C:\\site\\saved.html");
    backend().queue_file(std::nullopt);
    menu("sd4");
    std::vector<std::string> lines = take_transcript();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], R"(msgbox "Brenix HTML Editor" "Do you want to save this document?" yesnocancel none -> yes)");
    EXPECT_EQ(lines[1], R"(dialog save "Save Document" -> cancel)");
    EXPECT_EQ(lines[2], lines[0]);
    EXPECT_EQ(lines[3], R"(dialog save "Save Document" -> "C:\\site\\saved.html")");
    EXPECT_EQ(lines[4], R"(dialog open "Open Document" -> cancel)");
    EXPECT_TRUE(std::filesystem::exists(native("C:\\site\\saved.html")));
}

TEST_F(Lifecycle, CloseWithYesAndACompletedSaveKeepsTheWindowOpen)
{
    change_page();
    backend().queue_answer(Answer::yes);
    // A completed save keeps the window open and titles it kept.html. The second close then asks
    // nothing and unloads.
    backend().queue_file("C:\\site\\kept.html");
    input::close(main());
    EXPECT_TRUE(main().loaded());
    EXPECT_EQ(main().Caption(), "kept.html - Brenix HTML Editor");
    take_transcript();
    input::close(main());
    EXPECT_TRUE(take_transcript().empty());
    EXPECT_FALSE(main().loaded());
}

TEST_F(Lifecycle, CloseAsksAgainAfterACancelledSaveAndCancelKeepsTheWindow)
{
    change_page();
    backend().queue_answer(Answer::yes);
    backend().queue_file(std::nullopt);
    backend().queue_answer(Answer::cancel);
    // The question comes back after each cancelled save until it is answered cancel, and the
    // window stays loaded.
    menu("hf6r7");
    EXPECT_EQ(take_transcript(),
        (std::vector<std::string> {
            R"(msgbox "Brenix HTML Editor" "Do you want save this Document?" yesnocancel question -> yes)",
            R"(dialog save "Save Document" -> cancel)",
            R"(msgbox "Brenix HTML Editor" "Do you want save this Document?" yesnocancel question -> cancel)" }));
    EXPECT_TRUE(main().loaded());
}

TEST_F(Lifecycle, CloseWithNoCloses)
{
    change_page();
    backend().queue_answer(Answer::no);
    input::close(main());
    EXPECT_FALSE(main().loaded());
}

TEST_F(Lifecycle, OpenLastUsedDocBeforeAnyOpenOrSaveShowsItsMessage)
{
    // With no open or save yet, fh46 only shows an information message.
    menu("fh46");
    EXPECT_EQ(take_transcript(),
        std::vector<std::string> {
            R"(msgbox "Brenix HTML Editor" "Previous Used Document or Code Could not be founded!" ok information -> ok)" });
}

TEST_F(Lifecycle, OpenLastUsedDocAfterNewReloadsThePageUntitled)
{
    backend().queue_file("C:\\site\\index.html");
    menu("sd4");
    // After Open and then New, fh46 reloads index.html's content but leaves the file name empty
    // and the caption untitled.
    menu("g76h");
    menu("fh46");
    EXPECT_EQ(main().DHTMLEdit1.DOM().activeElement()->innerHTML(), "<p>Page</p>");
    EXPECT_EQ(main().c.FileName(), "");
    EXPECT_EQ(main().Caption(), "Brenix HTML Editor");
}

TEST_F(Lifecycle, PrintHandsThePageToThePrintServiceAndFocusesTheDesignView)
{
    // Text4 gets the focus first, so isfoc being 0 afterwards shows that printing moved the focus
    // to the design view.
    main().Text4.SetFocus();
    menu("dsf5");
    EXPECT_EQ(take_transcript(), std::vector<std::string> { "printout \"\"" });
    EXPECT_EQ(main().isfoc, 0);
}

struct PreviewCase {
    std::string file;
    std::string message; // "" when the page is shown
};

std::ostream& operator<<(std::ostream& out, const PreviewCase& test)
{
    return out << test.file;
}

// Reuses Lifecycle's SetUp, so index.html exists and the editor is started.
class FullPreview : public Lifecycle, public ::testing::WithParamInterface<PreviewCase> { };

TEST_P(FullPreview, AcceptsOnlyExactExtensions)
{
    // Each case writes the page under its own name and makes it the current file before h5754
    // runs.
    write_native(native("C:\\site\\" + GetParam().file), k_page);
    main().c.set_FileName("C:\\site\\" + GetParam().file);
    menu("h5754");
    std::vector<std::string> lines = take_transcript();
    if (GetParam().message.empty()) {
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(main().DHTMLEdit1.DOM().activeElement()->innerHTML(), "<p>Page</p>");
    } else {
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], GetParam().message);
    }
}

const std::string k_calyra_message
    = R"(msgbox "Brenix HTML Editor" "Cannot start preview mode for .calyra format.\r\n\r\ntip: Save your page as .html or .htm" ok exclamation -> ok)";
const std::string k_unknown_message = R"(msgbox "Brenix HTML Editor" "Unknown format." ok exclamation -> ok)";

// Only all-lower or all-upper extensions are accepted. For example, "a.HTM" previews but "a.Htm"
// is unknown, and "a.CALYRA" gets the calyra message while "a.Calyra" is unknown. Test names are
// indices because the file names contain dots.
INSTANTIATE_TEST_SUITE_P(Cases, FullPreview,
    ::testing::Values(PreviewCase { "a.htm", "" }, PreviewCase { "a.HTM", "" }, PreviewCase { "a.html", "" },
        PreviewCase { "a.HTML", "" }, PreviewCase { "a.Htm", k_unknown_message },
        PreviewCase { "a.Html", k_unknown_message }, PreviewCase { "a.calyra", k_calyra_message },
        PreviewCase { "a.CALYRA", k_calyra_message }, PreviewCase { "a.Calyra", k_unknown_message },
        PreviewCase { "a.txt", k_unknown_message }),
    [](const auto& info) { return std::to_string(info.index); });

// Full Preview shows the file as saved in the page's place: changes since the
// save are asked about first; a file that is gone is named.
TEST_F(Lifecycle, FullPreviewAsksAboutUnsavedChangesAndNamesAMissingFile)
{
    // Cancel at the question keeps the change and previews nothing. After the file is removed, No
    // leads to the not-found message, and the page keeps "<p>Work</p>".
    backend().queue_file("C:\\site\\index.html");
    menu("sd4");
    change_page();
    backend().queue_answer(Answer::cancel);
    menu("h5754");
    EXPECT_EQ(main().DHTMLEdit1.DOM().activeElement()->innerHTML(), "<p>Work</p>");
    std::filesystem::remove(native("C:\\site\\index.html"));
    backend().queue_answer(Answer::no);
    menu("h5754");
    EXPECT_EQ(take_transcript(),
        (std::vector<std::string> { R"(dialog open "Open Document" -> "C:\\site\\index.html")",
            R"(msgbox "Brenix HTML Editor" "Do you want to save this document?" yesnocancel none -> cancel)",
            R"(msgbox "Brenix HTML Editor" "Do you want to save this document?" yesnocancel none -> no)",
            R"(msgbox "Brenix HTML Editor" "Cannot open C:\\site\\index.html\r\n\r\nFile not found" ok critical -> ok)" }));
    EXPECT_EQ(main().DHTMLEdit1.DOM().activeElement()->innerHTML(), "<p>Work</p>");
}

TEST_F(Lifecycle, FullPreviewOfAnUntitledPageAsksForASave)
{
    // An untitled page gets an information message and then a save dialog, which cancels because
    // nothing is queued.
    menu("h5754");
    EXPECT_EQ(take_transcript(),
        (std::vector<std::string> {
            R"(msgbox "Brenix HTML Editor" "Cannot start full Preview without source file; Save your document." ok information -> ok)",
            R"(dialog save "Save Document" -> cancel)" }));
}

// A page that exists but cannot be read is named with the reason, never becomes
// the current file (so no Save replaces it with the empty page) and nothing
// waits for it.
struct UnreadableCase {
    std::string name;
    std::string reason;
};

std::ostream& operator<<(std::ostream& out, const UnreadableCase& test)
{
    return out << test.name;
}

class UnreadablePage : public EditorTest, public ::testing::WithParamInterface<UnreadableCase> {
protected:
    void SetUp() override
    {
        write_native(native("C:\\site\\index.html"), k_page);
        const std::string& name = GetParam().name;
        // The path is built directly under the root, so the failure message shows it in native
        // form.
        m_path = (m_root.path() / "c" / "site" / "unreadable.html").string();
        // The case name selects what to build. Any other name falls through to the permission
        // case.
        if (name == "Folder") {
            std::filesystem::create_directory(m_path);
        } else if (name == "NamedPipe") {
            ASSERT_EQ(mkfifo(m_path.c_str(), 0600), 0);
        } else if (name == "Device") {
            // /dev/zero exists but is a device, not a regular file.
            m_path = "/dev/zero";
        } else {
            // Root ignores permission bits, so that case is skipped.
            if (geteuid() == 0)
                GTEST_SKIP() << "root reads files without read permission";
            write_native(m_path, k_page);
            // perms::none clears every permission bit on the file.
            std::filesystem::permissions(m_path, std::filesystem::perms::none);
        }
    }
    std::string failure() const
    {
        // For example, the Folder case expects "Cannot open " + m_path + "\r\n\r\nPath/File access
        // error".
        return R"(msgbox "Brenix HTML Editor" "Cannot open )" + m_path + R"(\r\n\r\n)" + GetParam().reason
            + R"(" ok critical -> ok)";
    }

    std::string m_path;
};

TEST_P(UnreadablePage, FromTheCommandLine)
{
    // The failure is shown, and the path never becomes the current file. Saving through dg5
    // therefore asks with a dialog instead of writing to m_path.
    start(m_path);
    EXPECT_EQ(take_transcript(), std::vector<std::string> { failure() });
    EXPECT_EQ(main().c.FileName(), "");
    EXPECT_EQ(main().Caption(), "Brenix HTML Editor");
    backend().queue_file(std::nullopt);
    input::menu(main().menu_item("dg5"));
    EXPECT_EQ(take_transcript(), std::vector<std::string> { R"(dialog save "Save Document" -> cancel)" });
}

TEST_P(UnreadablePage, FromTheOpenDialog)
{
    start();
    backend().queue_file("C:\\site\\index.html");
    input::menu(main().menu_item("sd4"));
    backend().queue_file(m_path);
    input::menu(main().menu_item("sd4"));
    std::vector<std::string> lines = take_transcript();
    // Three lines: the open of index.html, the open of the unreadable path, and its failure.
    // index.html stays loaded and current.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], failure());
    EXPECT_EQ(main().c.FileName(), "C:\\site\\index.html");
    EXPECT_EQ(main().Caption(), "index.html - Brenix HTML Editor");
    EXPECT_EQ(main().DHTMLEdit1.DOM().activeElement()->innerHTML(), "<p>Page</p>");
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadablePage,
    ::testing::Values(UnreadableCase { "Folder", "Path/File access error" },
        UnreadableCase { "NamedPipe", "Path/File access error" },
        UnreadableCase { "Device", "Path/File access error" },
        UnreadableCase { "NoReadPermission", "Permission denied" }),
    [](const auto& info) { return info.param.name; });

// A file that is not there yet is named too, and stays the current file: the
// page is saved there.
class CommandLine : public EditorTest { };

TEST_F(CommandLine, AMissingFileIsNamedAndBecomesTheFileToSaveTo)
{
    // The folder exists but the file does not. The message says File not found, the path stays
    // current, and dg5 writes it with no dialog.
    std::filesystem::create_directories(native("C:\\site"));
    start("C:\\site\\new.html");
    EXPECT_EQ(take_transcript(),
        std::vector<std::string> {
            R"(msgbox "Brenix HTML Editor" "Cannot open C:\\site\\new.html\r\n\r\nFile not found" ok critical -> ok)" });
    EXPECT_EQ(main().c.FileName(), "C:\\site\\new.html");
    input::menu(main().menu_item("dg5"));
    EXPECT_TRUE(take_transcript().empty());
    EXPECT_TRUE(std::filesystem::exists(native("C:\\site\\new.html")));
}

} // namespace
} // namespace editor::testing
