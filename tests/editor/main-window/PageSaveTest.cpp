/*
 * Covers saving a page: the generator tag is replaced by the stamp, the creation comment is added
 * once, addresses into the file's own folder are rewritten, the page's encoding is kept, links and
 * permission bits survive, and failures are reported while the previous file stays as it was. The
 * PageSave fixture creates C:\site under the temporary root before starting the editor. Its
 * save_to sets the file name, chooses the Save item and reads back the bytes that were written.
 * SaveFailure adds a check of the single error message, the emptied file-name field and the
 * still-unsaved document. Parameterised suites replay encodings and symbolic links.
 */
#include "EditorFixture.h"
#include "editor/main-window/PageTexts.h"
#include "platform/files/Attributes.h"
#include "platform/forms/UserInput.h"
#include "tests/support/FileSystemLimits.h"

namespace editor::testing {
namespace {

namespace input = platform::forms::input;
using platform::forms::Answer;
using tessary_test::FileSizeLimit;
using tessary_test::SmallDisk;

// Copied into std::string so expected texts can be built with +.
const std::string k_stamp(k_page_stamp);
const std::string k_meta(k_generator_meta_tag);

class PageSave : public EditorTest {
protected:
    void SetUp() override
    {
        // Drive C maps to the root's "c" folder, so this is the folder behind C:\site.
        std::filesystem::create_directories(m_root.path() / "c" / "site");
        start();
    }

    // Replaces the whole document, head included, not only the body.
    void set_page(std::string_view html) { main().DHTMLEdit1.set_DocumentHTML(html); }
    // Saves the page under that name as Save does for a titled page.
    std::string save_to(std::string_view file)
    {
        main().c.set_FileName(file);
        input::menu(main().menu_item("dg5"));
        // Reads the file even after a failed save, so failure tests see the previous bytes; a file
        // that does not exist reads as an empty string.
        return read_native(native(file));
    }
    std::size_t count(std::string_view text, std::string_view needle)
    {
        std::size_t found = 0;
        // Searching again one character past each hit also counts overlapping matches: "aa" is
        // found twice in "aaa".
        for (std::size_t at = text.find(needle); at != std::string_view::npos; at = text.find(needle, at + 1))
            ++found;
        return found;
    }
};

TEST_F(PageSave, PutsTheStampInPlaceOfTheGeneratorTagAndAddsTheCommentOnce)
{
    set_page("<HTML><HEAD>" + k_meta + "<TITLE>x</TITLE></HEAD><BODY><P>a</P></BODY></HTML>");
    std::string saved = save_to("C:\\site\\page.html");
    // The stamp takes the meta tag's exact place, and the creation comment goes just before the
    // body's end tag.
    EXPECT_EQ(saved,
        "<HTML><HEAD>" + k_stamp + "<TITLE>x</TITLE></HEAD><BODY><P>a</P>" + std::string(k_creation_comment)
            + "</BODY></HTML>");
    EXPECT_EQ(main().Caption(), "page.html - Brenix HTML Editor");
    EXPECT_EQ(main().Text1.Text(), "C:\\site\\page.html");
    EXPECT_EQ(main().isfoc, 0);

    // Saving the saved page again finds both marks and adds neither, so each is still counted
    // once.
    std::string again = save_to("C:\\site\\page.html");
    EXPECT_EQ(count(again, "Created with Brenix HTML Editor"), 1u);
    EXPECT_EQ(count(again, "App.Dev-"), 1u);
}

TEST_F(PageSave, APageWithTheStampInAnyCaseKeepsItsGeneratorTag)
{
    // With the stamp and the comment present only in lower case, the page still counts as marked:
    // matching ignores case.
    std::string stamp = k_stamp;
    for (char& ch : stamp)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    set_page(
        "<HTML><HEAD>" + k_meta + "</HEAD><BODY>" + stamp + "<!-- created WITH brenix html editor --></BODY></HTML>");
    std::string saved = save_to("C:\\site\\page.html");
    EXPECT_NE(saved.find(k_meta), std::string::npos);
    EXPECT_EQ(count(saved, "Created with Brenix HTML Editor"), 0u);
}

TEST_F(PageSave, APageWithNeitherStampNorTagStartsWithTheStamp)
{
    main().DHTMLEdit1.set_DocumentHTML("<P>bare</P>");
    std::string saved = save_to("C:\\site\\bare.html");
    // Without a tag to replace, the stamp opens the file.
    EXPECT_EQ(saved.substr(0, k_stamp.size()), k_stamp);
}

TEST_F(PageSave, RewritesFolderReferencesOfAnExistingFile)
{
    // The target already exists; a new name is not rewritten on the first write (see
    // ANewFileName...).
    write_native(native("C:\\site\\index.html"), "old");
    set_page(
        R"(<HTML><HEAD></HEAD><BODY><IMG src="C:\site\a.gif"><IMG src="c:\SITE\b.gif">)"
        R"(<IMG src="C:\other\c.gif"><IMG src="file:///C:/site/a.gif"><SCRIPT>x = "a\\b";</SCRIPT></BODY></HTML>)");
    std::string saved = save_to("C:\\site\\index.html");
    EXPECT_NE(saved.find(R"(<IMG src="a.gif">)"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"(<IMG src="b.gif">)"), std::string::npos);
    EXPECT_NE(saved.find(R"(<IMG src="C:/other/c.gif">)"), std::string::npos);
    EXPECT_NE(saved.find(R"(<IMG src="/C:/site/a.gif">)"), std::string::npos);
    EXPECT_NE(saved.find(R"(<SCRIPT>x = "a\\b";</SCRIPT>)"), std::string::npos);
    EXPECT_EQ(main().e2, "y");
}

// Only the page's addresses are rewritten: scripts, comments, text and the
// other attributes keep every byte, backslashes and the page's folder included.
TEST_F(PageSave, RewritesTheAddressesAndNothingElse)
{
    write_native(native("C:\\site\\index.html"), "old");
    // Script, comment, title and onclick values, body text and textarea hold folder paths that
    // must come out byte for byte.
    const std::string script = R"(<SCRIPT>var s = "a\nb"; var p = "C:\\www\\x";)"
                               R"x( document.write('<IMG src="C:\\site\\w.gif">');</SCRIPT>)x";
    const std::string comment = R"(<!-- was C:\site\old.htm -->)";
    const std::string text
        = R"x(<P title="C:\site\t" onclick="go('C:\\site')">See C:\Program Files\Tool and printf("\n").</P>)x";
    const std::string textarea = R"(<TEXTAREA>C:\site\kept</TEXTAREA>)";
    set_page(R"(<HTML><HEAD><META http-equiv=refresh content="5;URL=C:\site\next.html">)"
             R"(<STYLE>BODY { background: url(C:\site\bg.gif) }</STYLE>)"
        + script + R"(</HEAD><BODY background="C:\site\back.jpg">)" + comment + text
        + R"x(<IMG src="c:\SITE\b.gif" style="border: 0; background: URL('C:\site\s.gif')">)x"
          R"(<A href="FILE:///C:/site/a.htm">a</A><A href=C:\other\c.htm>c</A>)"
        + textarea + "</BODY></HTML>");
    // Rewritten here: the refresh URL, the url() in style blocks and style attributes, the
    // background attribute and both hrefs; the unquoted href also gets forward slashes.
    EXPECT_EQ(save_to("C:\\site\\index.html"),
        "<HTML><HEAD>" + k_stamp + R"(<META http-equiv=refresh content="5;URL=next.html">)"
            + R"(<STYLE>BODY { background: url(bg.gif) }</STYLE>)" + script + R"(</HEAD><BODY background="back.jpg">)"
            + comment + text + R"x(<IMG src="b.gif" style="border: 0; background: URL('s.gif')">)x"
            + R"(<A href="/C:/site/a.htm">a</A><A href=C:/other/c.htm>c</A>)" + textarea
            + std::string(k_creation_comment) + "</BODY></HTML>");
}

// What the page has after its html end tag stays there; the creation comment
// ends the body.
TEST_F(PageSave, TheContentAfterTheHtmlStaysThere)
{
    // Trailing text after the html end tag, line ends included.
    const std::string after = "\r\n<!-- counter -->\r\n<SCRIPT src=\"count.js\"></SCRIPT>\r\n";
    set_page("<HTML><HEAD>" + k_meta + "<TITLE>t</TITLE></HEAD><BODY><P>x</P></BODY></HTML>" + after);
    const std::string expected = "<HTML><HEAD>" + k_stamp + "<TITLE>t</TITLE></HEAD><BODY><P>x</P>"
        + std::string(k_creation_comment) + "</BODY></HTML>" + after;
    EXPECT_EQ(save_to("C:\\site\\page.html"), expected);
    // A second save yields the same bytes, so neither the comment nor the trailing text moves or
    // repeats.
    EXPECT_EQ(save_to("C:\\site\\page.html"), expected);
}

// A character reference the author wrote stays one where it ends the page's
// text before an insertion or the creation comment: as written where what
// follows cannot read into it, else closed by its semicolon.
TEST_F(PageSave, AReferenceTheAuthorWroteStaysOne)
{
    struct Case {
        std::string page;
        std::string inserted;
        std::string saved; // after the stamp
    };
    const std::string comment(k_creation_comment);
    // "&#9" before "<H1>" stays as written, since "<" cannot extend it; "&gt" before "BAR", and
    // the references closed by a tag or by the page's end, stay too. "x&amp" followed by "b" would
    // read as "&ampb", so it gets its ";". The inserted heading is closed on save.
    for (const Case& c : { Case { "&#9", "<H1>Heading 1", "&#9<H1>Heading 1</H1>" + comment },
             Case { "FOO&gtBAR", "", "FOO&gtBAR" + comment }, Case { "<P>&#x41", "", "<P>&#x41</P>" + comment },
             Case { "&#11111111111", "", "&#11111111111" + comment }, Case { "x&amp", "b", "x&amp;b" + comment } }) {
        set_page(c.page);
        if (!c.inserted.empty())
            main().append_html(c.inserted);
        EXPECT_EQ(save_to("C:\\site\\page.html"), k_stamp + c.saved) << c.page;
    }
}

TEST_F(PageSave, ANewFileNameRemovesNoFolderTextUntilTheSecondWriteOfSaveAs)
{
    set_page(R"(<HTML><BODY><IMG src="C:\site\a.gif"></BODY></HTML>)");
    main().c.set_FileName("C:\\site\\new.html");
    // A direct save under a new name only turns the backslashes into slashes, giving
    // "C:/site/a.gif".
    main().func_save();
    EXPECT_NE(read_native(native("C:\\site\\new.html")).find(R"(src="C:/site/a.gif")"), std::string::npos);

    set_page(R"(<HTML><BODY><IMG src="C:\site\a.gif"></BODY></HTML>)");
    backend().queue_file("C:\\site\\other.html");
    // Save As writes twice, and the second write drops the folder, giving "a.gif".
    input::menu(main().menu_item("df5"));
    EXPECT_NE(read_native(native("C:\\site\\other.html")).find(R"(src="a.gif")"), std::string::npos);
    EXPECT_EQ(main().Text1.Text(), "C:\\site\\other.html");
    EXPECT_EQ(main().c.Filter(),
        "Calyra Projects|*.calyra;|HTML Documents|*.html;*.htm;|HTML Applications|*.hta;|All Files(*.*)|*.*");
}

TEST_F(PageSave, RewritesPagesLongerThan32767Characters)
{
    // The body grows past 70000 characters, more than twice 32767, so the address at its far end
    // lies beyond any 16-bit offset.
    std::string body;
    while (body.size() < 70000)
        body += "<P>text text text</P>\r\n";
    body += R"(<IMG src="C:\site\far.gif"><A href="file://x\y">file://x\y</A>)";
    write_native(native("C:\\site\\long.html"), "old");
    set_page("<HTML><BODY>" + body + "</BODY></HTML>");
    std::string saved = save_to("C:\\site\\long.html");
    EXPECT_NE(saved.find(R"(<IMG src="far.gif"><A href="x/y">file://x\y</A>)"), std::string::npos);
    EXPECT_GT(saved.size(), 70000u);
}

// A save that fails says so, naming the file and the reason; the previous file
// stays as it was, nothing is left beside it, and the page still counts as
// changed, so New and Close ask before it is given up.
class SaveFailure : public PageSave {
protected:
    void expect_failure_shown(std::string_view file, std::string_view reason)
    {
        // Exactly one critical message with one OK button: the file, a blank line, then the
        // reason. Backslashes appear doubled because the transcript escapes them.
        EXPECT_EQ(take_transcript(),
            std::vector<std::string> { R"(msgbox "Brenix HTML Editor" "Cannot save )" + escaped(file)
                + R"(\r\n\r\n)" + std::string(reason) + R"(" ok critical -> ok)" });
        // The file-name field is cleared and the document still counts as unsaved.
        EXPECT_EQ(main().Text1.Text(), "");
        EXPECT_TRUE(main().DHTMLEdit1.DOM().unsaved());
    }
    static std::string escaped(std::string_view file)
    {
        std::string out;
        // "C:\site" becomes "C:\\site", as the transcript writes it.
        for (char ch : file)
            out += ch == '\\' ? std::string("\\\\") : std::string(1, ch);
        return out;
    }
    static std::size_t entries(const std::filesystem::path& folder)
    {
        // Counts directory entries, to show that no temporary file was left next to the target.
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }
};

TEST_F(SaveFailure, AReadOnlyFileIsRefusedAndKept)
{
    write_native(native("C:\\site\\locked.html"), "previous");
    // The read-only attribute makes the save fail with an access error; the caption keeps its
    // earlier text.
    platform::files::set_attributes("C:\\site\\locked.html", platform::files::attribute::read_only);
    main().set_Caption("Brenix HTML Editor");
    set_page("<P>new</P>");
    EXPECT_EQ(save_to("C:\\site\\locked.html"), "previous");
    expect_failure_shown("C:\\site\\locked.html", "Path/File access error");
    EXPECT_EQ(main().Caption(), "Brenix HTML Editor");
    EXPECT_EQ(entries(native("C:\\site")), 1u);
}

TEST_F(SaveFailure, ANativeFileWithoutWritePermissionIsRefusedAndKept)
{
    // A native path outside the drive mapping, whose owner may only read it.
    std::filesystem::path file = m_root.path() / "native.html";
    write_native(file, "previous");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    set_page("<P>new</P>");
    EXPECT_EQ(save_to(file.string()), "previous");
    expect_failure_shown(file.string(), "Path/File access error");
    // Write permission is restored after the checks; EXPECT failures do not skip this line.
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

TEST_F(SaveFailure, AMissingFolderWritesNothing)
{
    set_page("<P>new</P>");
    save_to("C:\\gone\\page.html");
    // Neither the missing folder nor anything inside it gets created.
    EXPECT_FALSE(std::filesystem::exists(m_root.path() / "c" / "gone"));
    expect_failure_shown("C:\\gone\\page.html", "Path not found");
}

// A write that stops half way (here: past the largest file the process may
// write) leaves the previous file and nothing beside it.
TEST_F(SaveFailure, AFailedWriteLeavesThePreviousFileIntact)
{
    std::filesystem::path folder = m_root.path() / "c" / "site";
    write_native(folder / "page.html", "previous");
    set_page("<P>" + std::string(100000, 'x') + "</P>");
    main().c.set_FileName("C:\\site\\page.html");
    {
        // The limit applies only inside this block, so the read-back below is not affected; 100000
        // bytes are far more than 4096.
        FileSizeLimit limit(4096);
        input::menu(main().menu_item("dg5"));
    }
    EXPECT_EQ(read_native(folder / "page.html"), "previous");
    EXPECT_EQ(entries(folder), 1u);
    expect_failure_shown("C:\\site\\page.html", "Path/File access error");
}

// Names that Windows takes for a device, or strips of a trailing dot or blank,
// are no files to save to.
TEST_F(SaveFailure, ADeviceNameOrATrailingDotIsABadFileName)
{
    main().set_Caption("Brenix HTML Editor");
    set_page("<P>new</P>");
    // Device names count in any case and with any extension, at the drive root as in any folder,
    // as do names ending in a dot or a blank.
    for (std::string_view file : { "C:\\CON", "C:\\site\\nul", "C:\\site\\COM1", "C:\\site\\LPT1", "C:\\site\\aux",
             "C:\\site\\PRN", "C:\\site\\CONIN$", "C:\\site\\con.html", "C:\\site\\nul.txt", "C:\\Calyra\\AUX.html",
             "C:\\site\\a.html.", "C:\\site\\a.html " }) {
        main().c.set_FileName(file);
        input::menu(main().menu_item("dg5"));
        expect_failure_shown(file, "Bad file name or number");
        EXPECT_EQ(main().Caption(), "Brenix HTML Editor");
    }
    // None of these saves leaves an entry in the folder.
    EXPECT_EQ(entries(native("C:\\site")), 0u);
    EXPECT_FALSE(std::filesystem::exists(m_root.path() / "c" / "CON"));
    EXPECT_FALSE(std::filesystem::exists(m_root.path() / "c" / "Calyra" / "AUX.html"));
}

// A full disk: a small file system of its own where one can be mounted.
TEST_F(SaveFailure, AFullDiskIsNamedAndCloseStillAsks)
{
    // A file system of its own, so the 200000 bytes run out of space; without one the test is
    // skipped.
    SmallDisk disk(m_root.path() / "c" / "full");
    if (!disk.mounted())
        GTEST_SKIP() << "no small file system can be mounted here";
    write_native(disk.path() / "page.html", "previous");
    set_page("<P>" + std::string(200000, 'x') + "</P>");
    save_to("C:\\full\\page.html");
    EXPECT_EQ(read_native(disk.path() / "page.html"), "previous");
    EXPECT_EQ(entries(disk.path()), 1u);
    expect_failure_shown("C:\\full\\page.html", "Disk full");

    // Cancelling the save question must keep the form loaded, because the failed save left the
    // page unsaved.
    backend().queue_answer(Answer::cancel);
    input::close(main());
    EXPECT_EQ(take_transcript(),
        std::vector<std::string> {
            R"(msgbox "Brenix HTML Editor" "Do you want save this Document?" yesnocancel question -> cancel)" });
    EXPECT_TRUE(main().loaded());
}

TEST_F(PageSave, AFileThatHappensToBearTheTemporaryNameIsLeftAlone)
{
    std::filesystem::path folder = m_root.path() / "c" / "site";
    // A file whose name looks like a temporary name is neither overwritten nor removed by the
    // save.
    write_native(folder / "page.html.~save", "mine");
    set_page("<P>new</P>");
    EXPECT_NE(save_to("C:\\site\\page.html").find("<P>new</P>"), std::string::npos);
    EXPECT_EQ(read_native(folder / "page.html.~save"), "mine");
    // The folder holds only that file and the page.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
}

// A page in one encoding: its bytes as a file holds them and the text the
// design view shows of them.
struct EncodedPage {
    std::string name;
    std::string bytes;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const EncodedPage& page)
{
    return out << page.name;
}

// A page that already holds the editor's marks (so a save adds nothing), with a
// declaration in its head and a paragraph of body bytes.
std::string marked_page(std::string_view declaration, std::string_view body)
{
    // Both marks are already present, so the saved bytes can equal the bytes that were read.
    return "<HTML><HEAD>" + k_meta + std::string(declaration) + "<TITLE>t</TITLE></HEAD><BODY>" + k_stamp + "<P>"
        + std::string(body) + "</P>" + std::string(k_creation_comment) + "</BODY></HTML>";
}

// UTF-16 of a text of ASCII and Latin-1 bytes.
std::string utf16(std::string_view latin1, bool big_endian)
{
    std::string bytes;
    for (char ch : latin1)
        bytes += big_endian ? std::string { '\0', ch } : std::string { ch, '\0' };
    return bytes;
}

// Each entry pairs a file's bytes with the text the design view must show. The two Latin-1
// declared bytes 0x93 and 0x94 must show as U+201C and U+201D, and the undeclared 0x80 as U+20AC.
const EncodedPage k_encoded_pages[] = {
    { "Utf8", marked_page("", "caf\xC3\xA9 \xE2\x82\xAC"), "caf\u00E9 \u20AC" },
    { "Utf8WithMark", "\xEF\xBB\xBF" + marked_page("", "caf\xC3\xA9"), "caf\u00E9" },
    { "Utf16LeWithMark", "\xFF\xFE" + utf16(marked_page("", "caf\xE9"), false), "caf\u00E9" },
    { "Utf16BeWithMark", "\xFE\xFF" + utf16(marked_page("", "caf\xE9"), true), "caf\u00E9" },
    { "Windows1252Undeclared", marked_page("", "caf\xE9 \x80"), "caf\u00E9 \u20AC" },
    { "Iso88591Declared",
        marked_page(R"(<META http-equiv="Content-Type" content="text/html; charset=iso-8859-1">)", "\x93" "caf\xE9\x94"),
        "\u201Ccaf\u00E9\u201D" },
    { "Koi8R", marked_page("<META charset=koi8-r>", "\xF0\xD2\xC9\xD7\xC5\xD4"), "\u041F\u0440\u0438\u0432\u0435\u0442" },
    { "ShiftJis", marked_page("<META http-equiv=Content-Type content=\"text/html; charset=Shift_JIS\">", "\x93\xFA\x96\x7B"),
        "\u65E5\u672C" },
    { "Gb2312", marked_page("<META charset=gb2312>", "\xD6\xD0\xCE\xC4"), "\u4E2D\u6587" },
    { "Big5", marked_page("<META charset=big5>", "\xA4\xA4\xA4\xE5"), "\u4E2D\u6587" },
    { "EucKr", marked_page("<META charset=euc-kr>", "\xC7\xD1\xB1\xB9"), "\uD55C\uAD6D" },
};

class EncodedPageSave : public PageSave, public ::testing::WithParamInterface<EncodedPage> { };

// Opened, the page shows characters; saved, it is the same bytes again.
TEST_P(EncodedPageSave, SavesThePageInTheEncodingItWasReadIn)
{
    write_native(native("C:\\site\\page.html"), GetParam().bytes);
    backend().queue_file("C:\\site\\page.html");
    // Opening goes through the file dialog and reads the page in whichever encoding its bytes or
    // declaration call for.
    input::menu(main().menu_item("sd4"));
    EXPECT_NE(main().DHTMLEdit1.DOM().body()->innerText().find(GetParam().text), std::string::npos);
    // The save must write back the very same bytes, byte-order mark included.
    EXPECT_EQ(save_to("C:\\site\\page.html"), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Pages, EncodedPageSave, ::testing::ValuesIn(k_encoded_pages),
    [](const auto& info) { return info.param.name; });

TEST_F(PageSave, ACharacterThePagesEncodingCannotHoldIsWrittenAsAReference)
{
    write_native(native("C:\\site\\latin.html"), marked_page("", "caf\xE9"));
    backend().queue_file("C:\\site\\latin.html");
    input::menu(main().menu_item("sd4"));
    // The euro sign and é fit the page's Windows-1252 reading; the two CJK characters do not.
    main().DHTMLEdit1.DOM().activeElement()->set_innerHTML("<P title=\"\u65E5\">\u20AC \u00E9 \u65E5\u672C</P>");
    std::string saved = save_to("C:\\site\\latin.html");
    // The euro sign comes out as byte 0x80 and é as 0xE9, while U+65E5 becomes "&#26085;" and
    // U+672C "&#26412;", in the attribute as well.
    EXPECT_NE(saved.find("<P title=\"&#26085;\">\x80 \xE9 &#26085;&#26412;</P>"), std::string::npos) << saved;
}

// The editor's marks go into a page of another encoding as its own text does.
TEST_F(PageSave, TheMarksAreAddedInThePagesEncoding)
{
    write_native(native("C:\\site\\koi.html"),
        "<HTML><HEAD><META charset=koi8-r></HEAD><BODY><P>\xF0\xD2\xC9\xD7\xC5\xD4</P></BODY></HTML>");
    backend().queue_file("C:\\site\\koi.html");
    input::menu(main().menu_item("sd4"));
    std::string saved = save_to("C:\\site\\koi.html");
    // The stamp and the comment are added while the KOI8-R paragraph bytes pass through unchanged.
    EXPECT_NE(saved.find(k_stamp), std::string::npos);
    EXPECT_NE(saved.find("<P>\xF0\xD2\xC9\xD7\xC5\xD4</P>" + std::string(k_creation_comment)), std::string::npos);
}

TEST_F(PageSave, ANewPageIsUtf8WithoutAMark)
{
    set_page("<P>\u00E9</P>");
    std::string saved = save_to("C:\\site\\new.html");
    EXPECT_TRUE(saved.starts_with(k_stamp));
    // é comes out as 0xC3 0xA9, and the file starts directly with the stamp, with no byte-order
    // mark.
    EXPECT_NE(saved.find("<P>\xC3\xA9</P>"), std::string::npos);
}

// The file written is the file the user means: through a symbolic link the
// linked file is replaced and the link stays; the replaced file keeps its
// permission bits.
struct LinkCase {
    std::string name;
    // Resolved from C:\site: the Relative case names the real file, and ThroughAnotherLink names
    // hop.html, which links onward to it.
    std::string link_target; // as the link holds it
};

std::ostream& operator<<(std::ostream& out, const LinkCase& link)
{
    return out << link.name;
}

class LinkedPageSave : public PageSave, public ::testing::WithParamInterface<LinkCase> { };

TEST_P(LinkedPageSave, SavesIntoTheLinkedFileAndKeepsTheLink)
{
    std::filesystem::path site = m_root.path() / "c" / "site";
    std::filesystem::create_directories(site / "real");
    write_native(site / "real" / "page.html", "previous");
    // hop.html holds an absolute target, so it resolves from any folder.
    std::filesystem::create_symlink(site / "real" / "page.html", site / "hop.html");
    std::filesystem::create_symlink(GetParam().link_target, site / "page.html");
    backend().queue_file("C:\\site\\page.html");
    input::menu(main().menu_item("sd4"));
    main().DHTMLEdit1.DOM().activeElement()->set_innerHTML("<P>new</P>");
    input::menu(main().menu_item("dg5"));
    EXPECT_TRUE(std::filesystem::is_symlink(site / "page.html"));
    // The link itself is still there and unchanged; the save did not replace it with a plain file.
    EXPECT_EQ(std::filesystem::read_symlink(site / "page.html"), GetParam().link_target);
    EXPECT_NE(read_native(site / "real" / "page.html").find("<P>new</P>"), std::string::npos);
    // The real folder holds only the updated file, with no temporary file left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(site / "real"), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(Links, LinkedPageSave,
    ::testing::Values(LinkCase { "Relative", "real/page.html" }, LinkCase { "ThroughAnotherLink", "hop.html" }),
    [](const auto& info) { return info.param.name; });

TEST_F(PageSave, TheReplacedFileKeepsItsPermissionBits)
{
    using std::filesystem::perms;
    // Three modes, from owner-only access up to read and execute bits for everyone.
    for (perms mode : { perms::owner_read | perms::owner_write,
             perms::owner_read | perms::owner_write | perms::group_read,
             perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec }) {
        std::filesystem::path file = m_root.path() / "c" / "site" / "mode.html";
        write_native(file, "previous");
        // The mode is set on each round, after writing the file and before saving, so every round
        // checks a fresh mode.
        std::filesystem::permissions(file, mode);
        set_page("<P>new</P>");
        save_to("C:\\site\\mode.html");
        EXPECT_EQ(std::filesystem::status(file).permissions(), mode);
        EXPECT_NE(read_native(file).find("<P>new</P>"), std::string::npos);
    }
}

} // namespace
} // namespace editor::testing
