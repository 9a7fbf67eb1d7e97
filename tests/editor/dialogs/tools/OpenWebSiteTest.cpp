/*
 * Tests the Open Web Site dialog (Form4), which loads the address typed in Text1 into the design
 * view as a new untitled document. SilentServer gives a local address that accepts connections but
 * never replies, which lets the wait bound be tested. SetUp writes a local page and gives the main
 * window a current file, caption and last path. Each test can then check what a load changes and
 * what a failed, refused or cancelled load leaves alone. Failures and questions are read back from
 * the message box transcript.
 */
#include "ToolsFixture.h"
#include "editor/dialogs/Form4.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace editor::testing {
namespace {

// A web server on 127.0.0.1 that takes connections and never answers.
class SilentServer {
public:
    SilentServer()
    {
        // The zeroed address leaves port 0, so bind takes a free loopback port chosen by the
        // system, and getsockname reads it back into m_port.
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 4);
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    // Closing the listener ends the server together with the object.
    ~SilentServer() { ::close(m_listener); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }

private:
    int m_listener = -1;
    int m_port = 0;
};

// The page written to C:\web\site.html: its title shows in the caption after a load, and
// "<p>Far</p>" shows in the design view.
constexpr std::string_view k_site = "<html><head><title>Remote Page</title></head><body><p>Far</p></body></html>";

class OpenWebSite : public ToolsTest {
protected:
    void SetUp() override
    {
        ToolsTest::SetUp();
        write_native(native("C:\\web\\site.html"), k_site);
        main().c.set_FileName("C:\\old\\page.html");
        main().set_Caption("page.html - Brenix HTML Editor");
        main().Text1.set_Text("C:\\old\\page.html");
    }
};

TEST_F(OpenWebSite, StartsFromItsDesignValues)
{
    Form4& dialog = open<Form4>();
    EXPECT_EQ(dialog.Caption(), " Open Web Site");
    EXPECT_EQ(dialog.Text1.Text(), "http://www.");
    EXPECT_EQ(dialog.Label1.Caption(), "Note : Page loading time depends on your connection speed.");
}

TEST_F(OpenWebSite, LoadShowsThePageAsTheNewUntitledDocument)
{
    Form4& dialog = open<Form4>();
    const std::string address = "file:///" + native("C:\\web\\site.html").string();
    dialog.Text1.set_Text(address);
    ASSERT_TRUE(input::click(dialog.Command1));
    EXPECT_NE(view().DocumentHTML().find("<p>Far</p>"), std::string::npos);
    // A load empties the current file name, yet Text1 keeps the old path. The caption takes the
    // page title with the [ Design ] mark.
    EXPECT_EQ(main().c.FileName(), "");
    EXPECT_EQ(main().Caption(), "Remote Page [ Design ] - Brenix HTML Editor v5.0.0");
    EXPECT_EQ(main().Text1.Text(), "C:\\old\\page.html");
    EXPECT_FALSE(dialog.loaded());
    // A successful load closes the dialog and re-enables the main window.
    EXPECT_TRUE(main().Enabled());
}

TEST_F(OpenWebSite, AnEmptyAddressAsksForOneAndKeepsTheWindowOpen)
{
    Form4& dialog = open<Form4>();
    dialog.Text1.set_Text("");
    ASSERT_TRUE(input::click(dialog.Command1));
    EXPECT_EQ(take_transcript(),
        std::vector<std::string> { R"(msgbox "Brenix HTML Editor" "Enter Website URL." ok exclamation -> ok)" });
    EXPECT_TRUE(dialog.loaded());
    // A refused empty address leaves the current file as it was.
    EXPECT_EQ(main().c.FileName(), "C:\\old\\page.html");
}

// A page that cannot be loaded leaves everything as it was: the document, the
// current file, the caption, and the window open for another address.
TEST_F(OpenWebSite, AnAddressThatCannotBeLoadedChangesNothing)
{
    const std::string before = view().DocumentHTML();
    Form4& dialog = open<Form4>();
    // A plain path that does not exist fails with "File not found" in a critical message box.
    dialog.Text1.set_Text("C:\\web\\missing.html");
    ASSERT_TRUE(input::click(dialog.Command1));
    EXPECT_EQ(view().DocumentHTML(), before);
    EXPECT_EQ(main().c.FileName(), "C:\\old\\page.html");
    EXPECT_EQ(main().Caption(), "page.html - Brenix HTML Editor");
    EXPECT_TRUE(dialog.loaded());
    EXPECT_EQ(take_transcript(),
        std::vector<std::string> {
            R"(msgbox "Brenix HTML Editor" "Cannot open C:\\web\\missing.html\r\n\r\nFile not found" ok critical -> ok)" });
}

// The wait for a server that does not answer is bounded (a short bound here);
// the wait cursor goes again and the user learns why nothing came.
TEST_F(OpenWebSite, AServerThatDoesNotAnswerIsGivenUpAfterTheWait)
{
    SilentServer server;
    // set_web_wait shortens the engine's wait to 200 ms so the test ends quickly; the message then
    // says the timeout was reached.
    view().engine().set_web_wait(std::chrono::milliseconds(200));
    const std::string before = view().DocumentHTML();
    Form4& dialog = open<Form4>();
    dialog.Text1.set_Text(server.url());
    ASSERT_TRUE(input::click(dialog.Command1));
    EXPECT_EQ(take_transcript(),
        std::vector<std::string> { R"(msgbox "Brenix HTML Editor" "Cannot open )" + server.url()
            + R"(\r\n\r\nTimeout was reached" ok critical -> ok)" });
    EXPECT_EQ(view().DocumentHTML(), before);
    EXPECT_TRUE(dialog.loaded());
    // Both cursors being back at standard shows that the wait cursor is also removed on this
    // failure path.
    EXPECT_EQ(dialog.MousePointer(), platform::forms::pointer::standard);
    EXPECT_EQ(main().MousePointer(), platform::forms::pointer::standard);
}

// Loading puts another page in the design view's place: unsaved changes are
// asked about first, and Cancel keeps them and the window.
TEST_F(OpenWebSite, AChangedPageIsAskedAboutFirst)
{
    // Editing the active element makes the page unsaved, which is what triggers the save question.
    view().DOM().activeElement()->set_innerHTML("<p>Work</p>");
    Form4& dialog = open<Form4>();
    dialog.Text1.set_Text("file:///" + native("C:\\web\\site.html").string());
    // The queued Cancel answers that save question, so nothing is loaded.
    backend().queue_answer(Answer::cancel);
    ASSERT_TRUE(input::click(dialog.Command1));
    EXPECT_EQ(take_transcript(),
        std::vector<std::string> {
            R"(msgbox "Brenix HTML Editor" "Do you want to save this document?" yesnocancel none -> cancel)" });
    EXPECT_EQ(view().DOM().activeElement()->innerHTML(), "<p>Work</p>");
    EXPECT_TRUE(dialog.loaded());
}

TEST_F(OpenWebSite, CancelAndTheCloseBoxCloseWithoutLoading)
{
    const std::string before = view().DocumentHTML();
    Form4& dialog = open<Form4>();
    ASSERT_TRUE(input::click(dialog.Command2));
    EXPECT_FALSE(dialog.loaded());
    EXPECT_TRUE(main().Enabled());

    open<Form4>();
    // The close box acts on the same dialog object that Command2 unloaded and open reloaded.
    ASSERT_TRUE(input::close(dialog));
    EXPECT_FALSE(dialog.loaded());
    EXPECT_TRUE(main().Enabled());
    EXPECT_EQ(view().DocumentHTML(), before);
    EXPECT_EQ(main().c.FileName(), "C:\\old\\page.html");
}

} // namespace
} // namespace editor::testing
