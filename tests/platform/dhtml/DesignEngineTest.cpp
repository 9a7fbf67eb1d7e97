// The engine's control members: new, load (files, file:// and http addresses),
// the page name, the dirty flag, display changes, printing, navigation.
#include "platform/dhtml/DesignEngine.h"
#include "platform/dhtml/DocumentObserver.h"
#include "platform/error/Error.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace platform::dhtml {
namespace {

// Observer that counts display_changed calls, from zero, since the fixture adds it before any test
// step.
class Counter : public DocumentObserver {
public:
    void display_changed() override { ++count; }
    int count = 0;
};

// A one-request HTTP server on 127.0.0.1 that answers with a fixed response.
class LoopbackServer {
public:
    // The socket is bound and listening before the constructor returns, so a client may connect at
    // once; the connection waits in the backlog of one until accept runs.
    explicit LoopbackServer(std::string response) : m_response(std::move(response))
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below reads back the one it chose.
        address.sin_port = 0;
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 1);
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    // join waits for serve, which blocks in accept until a client connects, so every test that
    // makes a server must connect to it once.
    ~LoopbackServer()
    {
        m_thread.join();
        ::close(m_listener);
    }
    std::string url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    // Serves one connection: reads until the blank line that ends the headers, ignoring what is
    // asked, sends the fixed response, then closes, which ends a body that names no length.
    void serve()
    {
        int connection = ::accept(m_listener, nullptr, nullptr);
        if (connection < 0)
            return;
        std::string request;
        char buffer[1024];
        // A read of zero or less (peer closed, or an error) also ends the loop, and the response
        // is still attempted.
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = ::read(connection, buffer, sizeof buffer);
            if (n <= 0)
                break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // A client that stops reading closes the connection; no signal ends the test then.
        for (std::size_t sent = 0; sent < m_response.size();) {
            // send may take fewer bytes than asked, so the loop advances by n until all are sent
            // or send fails.
            ssize_t n = ::send(connection, m_response.data() + sent, m_response.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += static_cast<std::size_t>(n);
        }
        ::close(connection);
    }

    std::string m_response;
    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
};

// Content-Length counts the body bytes, e.g. "hi" gives "Content-Length: 2"; tests pass "404 Not
// Found" as the status for a failed load.
std::string http_response(const std::string& body, const std::string& status = "200 OK")
{
    return "HTTP/1.0 " + status + "\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// Files written under the temporary root's "c" folder are the ones the engine reads for "C:\\"
// paths, as the drive path test checks byte for byte.
class Engine : public testing::Test {
protected:
    Engine()
    {
        std::filesystem::create_directories(m_root.path() / "c" / "Calyra");
        engine.add_observer(counter);
    }

    // Binary mode keeps "\r\n" and every other byte as given, which the byte for byte comparison
    // needs.
    void write(const std::string& relative, const std::string& bytes)
    {
        std::ofstream(m_root.path() / relative, std::ios::binary) << bytes;
    }

    // Declared before engine, so the root exists before the engine is constructed.
    tessary_test::TemporaryRoot m_root { "dhtml-engine" };
    DesignEngine engine;
    Counter counter;
};

// The count of 2 covers the innerHTML put and NewDocument together; the new page is clean, has no
// path, and its HTML holds the generator meta tag.
TEST_F(Engine, NewDocumentIsAnEmptyParagraphWithoutPath)
{
    engine.DOM().body()->set_innerHTML("x");
    engine.NewDocument();
    EXPECT_EQ(engine.DOM().body()->innerHTML(), "<P>&nbsp;</P>");
    EXPECT_FALSE(engine.IsDirty());
    EXPECT_EQ(engine.CurrentDocumentPath(), "");
    EXPECT_EQ(engine.DOM().head()->firstChild()->nextSibling()->type(), NodeType::element);
    EXPECT_NE(engine.DocumentHTML().find(Document::k_generator_meta_tag), std::string::npos);
    EXPECT_EQ(counter.count, 2);
}

// The load keeps the CR LF and the multibyte character, clears the dirty flag the put set, and
// gives path and window location as written.
TEST_F(Engine, LoadDocumentReadsADrivePathByteForByte)
{
    std::string page = "<HTML><HEAD><TITLE>Preview</TITLE></HEAD><BODY>\r\n<P>caf\xC3\xA9</P></BODY></HTML>";
    write("c/Calyra/preview.html", page);
    engine.DOM().body()->set_innerHTML("changed");
    ASSERT_TRUE(engine.IsDirty());
    engine.LoadDocument("C:\\Calyra\\preview.html");
    EXPECT_EQ(engine.CurrentDocumentPath(), "C:\\Calyra\\preview.html");
    EXPECT_FALSE(engine.IsDirty());
    EXPECT_EQ(engine.DOM().serialize(), page);
    EXPECT_EQ(engine.DocumentTitle(), "Preview");
    EXPECT_EQ(engine.DOM().parentWindow().location().href(), "C:\\Calyra\\preview.html");
    EXPECT_EQ(counter.count, 2);
}

TEST_F(Engine, LoadDocumentTakesFileAddressesAndWindows1252Bytes)
{
    write("c/Calyra/old page.htm", "<p>caf\xE9 \x93quoted\x94</p>");
    engine.LoadDocument("file:///C:/Calyra/old%20page.htm");
    EXPECT_EQ(engine.DOM().body()->innerHTML(), "<p>caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D</p>");
}

// The failed load throws file_not_found and empties the path, yet the page of the first load
// stays.
TEST_F(Engine, FailedLoadEmptiesThePathAndKeepsThePage)
{
    write("c/Calyra/a.html", "<p>a");
    engine.LoadDocument("C:\\Calyra\\a.html");
    try {
        engine.LoadDocument("C:\\Calyra\\missing.html");
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.number(), error_number::file_not_found);
    }
    EXPECT_EQ(engine.CurrentDocumentPath(), "");
    EXPECT_EQ(engine.DOM().body()->innerHTML(), "<p>a");
}

// All that is checked is that what the load built serializes to text that parses back to the same
// text; the file's bytes need not survive.
TEST_F(Engine, BinaryFileLoadsWithoutHarm)
{
    std::string bytes;
    for (int i = 0; i < 70000; ++i)
        bytes.push_back(static_cast<char>((i * 7919) % 256));
    write("c/Calyra/binary.bin", bytes);
    engine.LoadDocument("C:\\Calyra\\binary.bin");
    std::string text = engine.DOM().serialize();
    Document again;
    again.load(text);
    EXPECT_EQ(again.serialize(), text);
}

TEST_F(Engine, LoadURLReadsAWebPageAndNamesItByItsTitle)
{
    // Spaces in the title are trimmed at the ends and collapsed within: "  Web   site " becomes
    // "Web site".
    LoopbackServer server(http_response("<html><head><title>  Web   site </title></head><body>hi</body></html>"));
    engine.LoadURL(server.url("/index.html"));
    EXPECT_EQ(engine.DOM().body()->innerHTML(), "hi");
    EXPECT_EQ(engine.DocumentTitle(), "Web site");
    EXPECT_FALSE(engine.IsDirty());
}

TEST_F(Engine, PageWithoutTitleIsNamedByItsAddress)
{
    LoopbackServer server(http_response("<p>no title"));
    std::string address = server.url("/page");
    engine.LoadURL(address);
    EXPECT_EQ(engine.DocumentTitle(), address);
}

TEST_F(Engine, FailedWebLoadIsAnError)
{
    LoopbackServer server(http_response("gone", "404 Not Found"));
    EXPECT_THROW(engine.LoadURL(server.url("/missing")), Error);
    EXPECT_EQ(engine.CurrentDocumentPath(), "");
}

// A web page is taken up to a size a person edits; a larger one is refused,
// whether its server names its length or not, and the page shown stays.
TEST_F(Engine, AWebPageLargerThan64MBIsRefusedAndSaysSo)
{
    // The first reply is one byte over 64 MiB with no Content-Length, so the limit must be found
    // while reading; the second names 400000000 bytes but sends "<p>", so its refusal must come
    // from the named length.
    const std::string body(64 * 1024 * 1024 + 1, 'x');
    const std::vector<std::string> responses {
        "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n" + body,
        "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: 400000000\r\n\r\n<p>",
    };
    engine.DOM().body()->set_innerHTML("kept");
    for (const std::string& response : responses) {
        // The server lives for one pass, so its destructor joins its thread before the next server
        // is made.
        LoopbackServer server(response);
        try {
            engine.LoadURL(server.url("/huge.html"));
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_EQ(error.description(), "The page is larger than 64 MB; the editor opens pages up to that size.");
        }
        EXPECT_EQ(engine.DOM().body()->innerHTML(), "kept");
    }
}

// Addresses of other schemes name the ones the editor opens.
TEST_F(Engine, AnAddressOfAnotherSchemeNamesTheSchemesTheEditorOpens)
{
    // Each address goes through both LoadURL and LoadDocument; "HTTP:page.html" has a scheme but
    // no "//" and is refused too.
    for (const char* address : { "ftp://example.com/page.html", "javascript:alert(1)", "data:text/html,<p>x",
             "mailto:someone@example.com", "HTTP:page.html" }) {
        for (bool web : { true, false }) {
            try {
                web ? engine.LoadURL(address) : engine.LoadDocument(address);
                ADD_FAILURE() << address << " loaded";
            } catch (const Error& error) {
                EXPECT_EQ(error.number(), error_number::bad_file_name) << address;
                EXPECT_EQ(error.description(),
                    "The editor opens http:// and https:// addresses, file:// addresses and file paths only.")
                    << address;
            }
        }
    }
    // A drive letter's colon makes no scheme.
    write("c/Calyra/a.html", "<p>a");
    // LoadURL, not only LoadDocument, takes the drive path.
    engine.LoadURL("C:\\Calyra\\a.html");
    EXPECT_EQ(engine.DOM().body()->innerHTML(), "<p>a");
}

// Both setting href and calling navigate load the named file; href then gives the address as
// written.
TEST_F(Engine, LocationHrefAndNavigateShowTheFile)
{
    write("c/Calyra/preview.html", "<title>P</title><p>preview");
    write("c/Calyra/second.html", "<p>second");
    engine.DOM().parentWindow().location().set_href("C:\\Calyra\\preview.html");
    EXPECT_EQ(engine.DOM().body()->innerHTML(), "<p>preview");
    EXPECT_EQ(engine.DocumentTitle(), "P");
    engine.DOM().parentWindow().navigate("file:///C:/Calyra/second.html");
    EXPECT_EQ(engine.DOM().body()->innerHTML(), "<p>second");
    EXPECT_EQ(engine.DOM().parentWindow().location().href(), "file:///C:/Calyra/second.html");
}

TEST_F(Engine, TagDisplaySwitchIsADisplayChangeNotAContentChange)
{
    EXPECT_FALSE(engine.ShowDetails());
    engine.set_ShowDetails(true);
    EXPECT_TRUE(engine.ShowDetails());
    EXPECT_EQ(counter.count, 1);
    EXPECT_FALSE(engine.IsDirty());
}

TEST_F(Engine, PrintDocumentGoesToThePrintHandler)
{
    // With no print handler PrintDocument throws; once one is set it receives DocumentHTML, and
    // its second argument is ignored here.
    EXPECT_THROW(engine.PrintDocument(), Error);
    std::string printed;
    engine.set_print_handler([&](const std::string& html, const std::string&) { printed = html; });
    engine.PrintDocument();
    EXPECT_EQ(printed, engine.DocumentHTML());
}

// Each later put differs only in its trailing number; sixty of them must keep memory under twice
// what one put used.
TEST_F(Engine, RepeatedBodyPutsReuseTheirMemory)
{
    std::string content;
    for (int i = 0; i < 2000; ++i)
        content += "<P align=center>paragraph <B>bold</B> &amp; text</P>\r\n";
    Element* body = engine.DOM().body();
    body->set_innerHTML(content);
    std::size_t after_one = engine.DOM().memory_usage();
    for (int i = 0; i < 60; ++i)
        body->set_innerHTML(content + std::to_string(i));
    EXPECT_LT(engine.DOM().memory_usage(), after_one * 2);
    EXPECT_EQ(body->innerHTML(), content + "59");
}

// Unlike a load or NewDocument, a put of DocumentHTML leaves the page dirty, with one display
// change.
TEST_F(Engine, DocumentHTMLPutIsAChange)
{
    engine.set_DocumentHTML("<p>x");
    EXPECT_TRUE(engine.IsDirty());
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(engine.DOM().body()->innerHTML(), "<p>x");
}

}  // namespace
}  // namespace platform::dhtml
