/*
 * Tests the quick preview window (Form12). On opening, it shows figures about the page, writes the
 * source with the stamp to k_preview_file in the page's encoding, and loads that file into the
 * design view. A timer then closes the window and re-enables the main window. SetUp gives every
 * test a page whose body is k_body, and preview_file reads back what the preview wrote. Tests
 * compare the file, the view, the labels and the main window's file state before and after.
 */
#include "ToolsFixture.h"
#include "editor/dialogs/Form12.h"
#include "editor/main-window/PageTexts.h"

namespace editor::testing {
namespace {

constexpr std::string_view k_body = "<p>Hello</p>";

class QuickPreview : public ToolsTest {
protected:
    void SetUp() override
    {
        ToolsTest::SetUp();
        view().set_DocumentHTML("<html><head><title>T</title></head><body>" + std::string(k_body) + "</body></html>");
    }
    std::string preview_file() { return read_native(native(k_preview_file)); }
};

TEST_F(QuickPreview, ShowsTheFiguresOfAnUntitledPage)
{
    const std::string source = view().DocumentHTML();
    Form12& preview = open<Form12>();
    EXPECT_EQ(preview.Caption(), "  Compiling Document [ Code ]");
    // Label2 counts only the body text: "<p>Hello</p>" gives the 5 characters of Hello. Label3
    // counts every character of the whole source.
    EXPECT_EQ(preview.Label2.Caption(), "Reading 5 Charaters..");
    EXPECT_EQ(preview.Label3.Caption(), "Reading " + std::to_string(source.size()) + " Code Charaters..");
    EXPECT_EQ(preview.Label8.Caption(), "Not saved");
    // With no current file, Label8 shows "Not saved" and Label12 shows "0. KB".
    EXPECT_EQ(preview.Label12.Caption(), "0. KB");
    EXPECT_EQ(preview.Label13.Caption(), "Size on disk :");
    EXPECT_EQ(preview.Label7.Caption(), "Executing Default Browser");
}

TEST_F(QuickPreview, CountsCharactersNotBytes)
{
    view().set_DocumentHTML("<html><head></head><body><p>\xC3\xA9t\xC3\xA9</p></body></html>");
    Form12& preview = open<Form12>();
    // The body text takes more than 3 bytes, so the 3 shown is a count of characters.
    EXPECT_EQ(preview.Label2.Caption(), "Reading 3 Charaters..");
}

TEST_F(QuickPreview, WritesThePageWithTheStampAndShowsItInTheDesignView)
{
    const std::string source = view().DocumentHTML();
    std::string expected = source;
    // The expectation is the live source with only the generator meta tag swapped for the stamp.
    expected.replace(expected.find(k_generator_meta_tag), k_generator_meta_tag.size(), k_page_stamp);
    open<Form12>();
    EXPECT_EQ(preview_file(), expected);
    EXPECT_NE(view().DocumentHTML().find(k_page_stamp), std::string::npos);
    // The view's location becomes the preview file, which shows the design view was reloaded from
    // it.
    EXPECT_EQ(view().DOM().parentWindow().location().href(), k_preview_file);
}

// The preview file is written as the page's save writes it: in the page's
// encoding, a character that encoding cannot hold as a reference; the page
// shown afterwards keeps that encoding.
TEST_F(QuickPreview, WritesThePreviewFileInThePagesEncoding)
{
    write_native(native("C:\\site\\koi.html"), "<html><head><meta charset=koi8-r></head><body></body></html>");
    view().LoadDocument("C:\\site\\koi.html");
    view().DOM().activeElement()->set_innerHTML("<p>\u041F\u0440\u0438\u0432\u0435\u0442 \u00E9</p>");
    open<Form12>();
    EXPECT_NE(preview_file().find("<p>\xF0\xD2\xC9\xD7\xC5\xD4 &#233;</p>"), std::string::npos);
    // After the reload the page's encoding still equals KOI8-R with the flag false, and the page
    // is still unsaved.
    EXPECT_EQ(view().DOM().encoding(), (platform::dhtml::PageEncoding { "KOI8-R", false }));
    EXPECT_TRUE(view().DOM().unsaved());
}

// Unlike the save routine, the preview replaces the generator meta tag even when
// the page holds the stamp already.
TEST_F(QuickPreview, APageWithTheStampGetsASecondOne)
{
    view().set_DocumentHTML(
        "<html><head>" + std::string(k_page_stamp) + "<title>T</title></head><body>x</body></html>");
    // The view's source still carries the generator meta tag next to the stamp, and that tag is
    // what the preview swaps.
    ASSERT_NE(view().DocumentHTML().find(k_generator_meta_tag), std::string::npos);
    open<Form12>();
    const std::string written = preview_file();
    const std::size_t first = written.find(k_page_stamp);
    ASSERT_NE(first, std::string::npos);
    // Searching from first + 1 finds a second stamp after the first.
    EXPECT_NE(written.find(k_page_stamp, first + 1), std::string::npos);
    EXPECT_EQ(written.find(k_generator_meta_tag), std::string::npos);
}

TEST_F(QuickPreview, ClosesItselfOnTheFifthTickAndAgainOnTheNextPreview)
{
    for (int preview = 1; preview <= 2; ++preview) {
        Form12& window = open<Form12>();
        // With this timing the window lives through 1000 ms and is gone by 1250, so the fifth tick
        // falls between the two.
        backend().advance(1000);
        EXPECT_TRUE(window.loaded()) << preview;
        EXPECT_FALSE(main().Enabled());
        backend().advance(250);
        EXPECT_FALSE(window.loaded()) << preview;
        EXPECT_TRUE(main().Enabled());
        // ticks returns to 0 when the window closes, so the second preview counts from the start
        // again.
        EXPECT_EQ(window.ticks, 0);
    }
}

TEST_F(QuickPreview, LeavesTheDocumentsFileCaptionAndLastPathAlone)
{
    write_native(native("C:\\site\\index.html"), "<html><body><p>On disk</p></body></html>");
    main().c.set_FileName("C:\\site\\index.html");
    main().set_Caption("index.html - Brenix HTML Editor");
    main().Text1.set_Text("C:\\site\\index.html");
    open<Form12>();
    backend().advance(1250);
    // Only the preview file is written; the current file on disk keeps its text.
    EXPECT_EQ(read_native(native("C:\\site\\index.html")), "<html><body><p>On disk</p></body></html>");
    EXPECT_EQ(main().c.FileName(), "C:\\site\\index.html");
    EXPECT_EQ(main().Caption(), "index.html - Brenix HTML Editor");
    EXPECT_EQ(main().Text1.Text(), "C:\\site\\index.html");
    // The unsaved change is what the preview shows.
    EXPECT_NE(preview_file().find(k_body), std::string::npos);
}

struct SizeCase {
    std::string name;
    std::string current_file;
    std::size_t bytes_on_disk; // written when the current file names a file
    std::string shown;
};

std::ostream& operator<<(std::ostream& out, const SizeCase& test)
{
    return out << test.name;
}

class QuickPreviewSize : public QuickPreview, public ::testing::WithParamInterface<SizeCase> { };

TEST_P(QuickPreviewSize, ShowsTheCurrentFilesSizeOnDisk)
{
    const SizeCase& test = GetParam();
    // A count of 0 writes nothing, which leaves the missing-file and untitled cases without a
    // file.
    if (test.bytes_on_disk > 0)
        write_native(native(test.current_file), std::string(test.bytes_on_disk, 'x'));
    main().c.set_FileName(test.current_file);
    Form12& preview = open<Form12>();
    EXPECT_EQ(preview.Label8.Caption(), test.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuickPreviewSize,
    ::testing::Values(SizeCase { "WholeKilobytes", "C:\\site\\a.html", 2048, "2. KB" },
        SizeCase { "Fraction", "C:\\site\\a.html", 1536, "1.5 KB" },
        SizeCase { "RoundedToHundredths", "C:\\site\\a.html", 1000, "0.98 KB" },
        SizeCase { "NoSuchFile", "C:\\site\\missing.html", 0, "## KB" }, SizeCase { "Untitled", "", 0, "Not saved" }),
    [](const auto& info) { return info.param.name; });

// The page shown afterwards is read from the preview file; unsaved changes
// still count, so New and Close keep asking before they drop them.
TEST_F(QuickPreview, AChangedPageStaysChanged)
{
    ASSERT_TRUE(view().IsDirty());
    open<Form12>();
    backend().advance(1250);
    EXPECT_TRUE(view().IsDirty());
    backend().queue_answer(Answer::cancel);
    // The menu item g76h asks the save question, and the Cancel answer keeps the page.
    input::menu(main().menu_item("g76h"));
    EXPECT_EQ(take_transcript(),
        std::vector<std::string> {
            R"(msgbox "Brenix HTML Editor" "Do you want to save this Document?" yesnocancel question -> cancel)" });
}

TEST_F(QuickPreview, AnUnchangedPageStaysUnchanged)
{
    backend().queue_answer(Answer::no);
    // Command20_Click, answered No, leaves the view clean, as the ASSERT checks before the preview
    // opens.
    app().dispatch([this] { main().Command20_Click(); });
    ASSERT_FALSE(view().IsDirty());
    open<Form12>();
    EXPECT_FALSE(view().IsDirty());
}

TEST_F(QuickPreview, WithoutTheWorkFolderNothingIsWrittenAndTheWindowStillCloses)
{
    // Removing C:\Calyra takes away the folder the preview file goes in, so the write cannot
    // happen.
    std::filesystem::remove_all(native("C:\\Calyra"));
    const std::string before = view().DocumentHTML();
    Form12& preview = open<Form12>();
    EXPECT_FALSE(std::filesystem::exists(native(k_preview_file)));
    EXPECT_EQ(view().DocumentHTML(), before);
    backend().advance(1250);
    // The timer still closes the window and re-enables the main window after the failed write.
    EXPECT_FALSE(preview.loaded());
    EXPECT_TRUE(main().Enabled());
}

} // namespace
} // namespace editor::testing
