#include "EditorFixture.h"
#include "editor/main-window/PageTexts.h"
#include "platform/files/Attributes.h"
#include "platform/forms/UserInput.h"

namespace editor::testing {
namespace {

namespace input = platform::forms::input;

const std::string k_stamp(k_page_stamp);
const std::string k_meta(k_generator_meta_tag);

class PageSave : public EditorTest {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_root.path() / "c" / "site");
        start();
    }

    void set_page(std::string_view html) { main().DHTMLEdit1.set_DocumentHTML(html); }
    // Saves the page under that name as Save does for a titled page.
    std::string save_to(std::string_view file)
    {
        main().c.set_FileName(file);
        input::menu(main().menu_item("dg5"));
        return read_native(native(file));
    }
    std::size_t count(std::string_view text, std::string_view needle)
    {
        std::size_t found = 0;
        for (std::size_t at = text.find(needle); at != std::string_view::npos; at = text.find(needle, at + 1))
            ++found;
        return found;
    }
};

TEST_F(PageSave, PutsTheStampInPlaceOfTheGeneratorTagAndAddsTheCommentOnce)
{
    set_page("<HTML><HEAD>" + k_meta + "<TITLE>x</TITLE></HEAD><BODY><P>a</P></BODY></HTML>");
    std::string saved = save_to("C:\\site\\page.html");
    EXPECT_EQ(saved,
        "<HTML><HEAD>" + k_stamp + "<TITLE>x</TITLE></HEAD><BODY><P>a</P>" + std::string(k_creation_comment)
            + "</BODY></HTML>");
    EXPECT_EQ(main().Caption(), "page.html - Brenix HTML Editor");
    EXPECT_EQ(main().Text1.Text(), "C:\\site\\page.html");
    EXPECT_EQ(main().isfoc, 0);

    std::string again = save_to("C:\\site\\page.html");
    EXPECT_EQ(count(again, "Created with Brenix HTML Editor"), 1u);
    EXPECT_EQ(count(again, "App.Dev-"), 1u);
}

TEST_F(PageSave, APageWithTheStampInAnyCaseKeepsItsGeneratorTag)
{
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
    EXPECT_EQ(saved.substr(0, k_stamp.size()), k_stamp);
}

TEST_F(PageSave, RewritesFolderReferencesOfAnExistingFile)
{
    write_native(native("C:\\site\\index.html"), "old");
    set_page(
        R"(<HTML><HEAD></HEAD><BODY><IMG src="C:\site\a.gif"><IMG src="c:\SITE\b.gif">)"
        R"(<IMG src="C:\other\c.gif"><IMG src="file:///C:/site/a.gif"><SCRIPT>x = "a\\b";</SCRIPT></BODY></HTML>)");
    std::string saved = save_to("C:\\site\\index.html");
    EXPECT_NE(saved.find(R"(<IMG src="a.gif">)"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"(<IMG src="b.gif">)"), std::string::npos);
    EXPECT_NE(saved.find(R"(<IMG src="C:/other/c.gif">)"), std::string::npos);
    EXPECT_NE(saved.find(R"(<IMG src="/C:/site/a.gif">)"), std::string::npos);
    EXPECT_NE(saved.find(R"(x = "a//b";)"), std::string::npos);
    EXPECT_EQ(saved.find('\\'), std::string::npos);
    EXPECT_EQ(main().e2, "y");
}

TEST_F(PageSave, ANewFileNameRemovesNoFolderTextUntilTheSecondWriteOfSaveAs)
{
    set_page(R"(<HTML><BODY><IMG src="C:\site\a.gif"></BODY></HTML>)");
    main().c.set_FileName("C:\\site\\new.html");
    main().func_save();
    EXPECT_NE(read_native(native("C:\\site\\new.html")).find(R"(src="C:/site/a.gif")"), std::string::npos);

    set_page(R"(<HTML><BODY><IMG src="C:\site\a.gif"></BODY></HTML>)");
    backend().queue_file("C:\\site\\other.html");
    input::menu(main().menu_item("df5"));
    EXPECT_NE(read_native(native("C:\\site\\other.html")).find(R"(src="a.gif")"), std::string::npos);
    EXPECT_EQ(main().Text1.Text(), "C:\\site\\other.html");
    EXPECT_EQ(main().c.Filter(),
        "Calyra Projects|*.calyra;|HTML Documents|*.html;*.htm;|HTML Applications|*.hta;|All Files(*.*)|*.*");
}

TEST_F(PageSave, RewritesPagesLongerThan32767Characters)
{
    std::string body;
    while (body.size() < 70000)
        body += "<P>text text text</P>\r\n";
    body += R"(<IMG src="C:\site\far.gif">file://x\y)";
    write_native(native("C:\\site\\long.html"), "old");
    set_page("<HTML><BODY>" + body + "</BODY></HTML>");
    std::string saved = save_to("C:\\site\\long.html");
    EXPECT_NE(saved.find(R"(<IMG src="far.gif">x/y)"), std::string::npos);
    EXPECT_GT(saved.size(), 70000u);
}

TEST_F(PageSave, AReadOnlyFileIsRefusedAndKept)
{
    write_native(native("C:\\site\\locked.html"), "previous");
    platform::files::set_attributes("C:\\site\\locked.html", platform::files::attribute::read_only);
    main().set_Caption("Brenix HTML Editor");
    set_page("<P>new</P>");
    EXPECT_EQ(save_to("C:\\site\\locked.html"), "previous");
    EXPECT_EQ(main().Caption(), "Brenix HTML Editor");
    EXPECT_EQ(main().Text1.Text(), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(native("C:\\site")), {}), 1);
}

TEST_F(PageSave, ANativeFileWithoutWritePermissionIsRefusedAndKept)
{
    std::filesystem::path file = m_root.path() / "native.html";
    write_native(file, "previous");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    set_page("<P>new</P>");
    EXPECT_EQ(save_to(file.string()), "previous");
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

TEST_F(PageSave, AFailedWriteLeavesThePreviousFileIntact)
{
    std::filesystem::path folder = m_root.path() / "c" / "site";
    write_native(folder / "page.html", "previous");
    // Something that is no file stands where the new text is written first.
    std::filesystem::create_directories(folder / "page.html.~save");
    set_page("<P>new</P>");
    EXPECT_EQ(save_to("C:\\site\\page.html"), "previous");
    EXPECT_EQ(main().Text1.Text(), "");
    EXPECT_TRUE(take_transcript().empty());
}

TEST_F(PageSave, AFileThatHappensToBearTheTemporaryNameIsLeftAlone)
{
    std::filesystem::path folder = m_root.path() / "c" / "site";
    write_native(folder / "page.html.~save", "mine");
    set_page("<P>new</P>");
    EXPECT_NE(save_to("C:\\site\\page.html").find("<P>new</P>"), std::string::npos);
    EXPECT_EQ(read_native(folder / "page.html.~save"), "mine");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
}

TEST_F(PageSave, AMissingFolderWritesNothingAndShowsNothing)
{
    set_page("<P>new</P>");
    save_to("C:\\gone\\page.html");
    EXPECT_FALSE(std::filesystem::exists(m_root.path() / "c" / "gone"));
    EXPECT_TRUE(take_transcript().empty());
}

} // namespace
} // namespace editor::testing
