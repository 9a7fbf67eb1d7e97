// The files and web resources a page shown in the design view reads: what is
// served to which page, what a missing picture shows.
#include "tests/platform/dhtml/qt/ViewFixture.h"

#include <QBuffer>
#include <QColor>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace view_test {
namespace {

// A picture of 30 by 20 pixels as PNG bytes.
QByteArray picture_png()
{
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// A web server on the loopback address, on the test's event loop: each request
// gets the file its path names, or "404 Not Found".
class LoopbackWebServer {
public:
    struct File {
        QByteArray type;
        QByteArray bytes;
    };

    explicit LoopbackWebServer(std::map<QByteArray, File> files)
        : m_files(std::move(files))
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(*socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QString address(const char* path) const
    {
        return QString("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

private:
    void answer(QTcpSocket& socket)
    {
        if (!socket.peek(socket.bytesAvailable()).contains("\r\n\r\n"))
            return;
        QByteArray path = socket.readAll().split(' ').value(1);
        auto found = m_files.find(path);
        if (found == m_files.end()) {
            socket.write("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        } else {
            socket.write("HTTP/1.0 200 OK\r\nContent-Type: " + found->second.type + "\r\nContent-Length: "
                + QByteArray::number(found->second.bytes.size()) + "\r\n\r\n" + found->second.bytes);
        }
        socket.disconnectFromHost();
    }

    QTcpServer m_server;
    std::map<QByteArray, File> m_files;
};

// A design view whose drive C: is a fresh folder; native files lie in a
// folder outside it.
class PageFiles : public ViewFixture {
protected:
    PageFiles() { ::setenv("TESSARY_ROOT", m_root.path().toUtf8().constData(), 1); }
    ~PageFiles() override { ::unsetenv("TESSARY_ROOT"); }

    // Writes a file under drive C: ("c/Site/page.html") or, given an absolute
    // path, that native file.
    std::filesystem::path write(const std::string& relative, const QByteArray& bytes)
    {
        std::filesystem::path file = relative.starts_with('/')
            ? std::filesystem::path(relative)
            : std::filesystem::path(m_root.filePath(QString::fromStdString(relative)).toStdString());
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes.toStdString();
        return file;
    }
    void open(const std::string& path)
    {
        m_engine.LoadDocument(path);
        m_editor.document_replaced();
        settle();
    }
    // The width of the picture an <img> shows, once it shows one.
    int width_of(const char* id)
    {
        QString read = QString("document.getElementById('%1').naturalWidth").arg(id);
        wait_until([&] { return script(read).toInt() > 0; });
        return script(read).toInt();
    }

    QTemporaryDir m_root;
    QTemporaryDir m_native;
};

// The pixels of the placeholder's red cross.
bool is_cross_red(QColor colour)
{
    return colour.red() > 150 && colour.green() < 80 && colour.blue() < 80;
}

// A picture missing from a drive shows the placeholder in an <img>; as a
// background (of the body, of a cell, in a style sheet) it shows nothing, as in
// a browser.
TEST_F(PageFiles, AMissingBackgroundShowsNothingAndAMissingPictureItsPlaceholder)
{
    write("c/Site/page.html",
        "<HTML><HEAD><STYLE>DIV { background-image: url(gone/layer.png); height: 60px }</STYLE></HEAD>"
        "<BODY background=\"gone\\body.gif\"><TABLE width=300 height=80><TR><TD background=gone/cell.gif>cell</TD>"
        "</TR></TABLE><DIV>layer</DIV><IMG id=missing src=\"gone/picture.gif\"></BODY></HTML>");
    open("C:\\site\\page.html");
    EXPECT_EQ(width_of("missing"), 24);
    ASSERT_TRUE(wait_until([&] { return script("document.readyState").toString() == "complete"; }));
    QVariantList box = script("(() => { const r = document.getElementById('missing').getBoundingClientRect();"
                              " return [r.left, r.top, r.width, r.height]; })()")
                           .toList();
    QRect shown(box.value(0).toInt(), box.value(1).toInt(), box.value(2).toInt(), box.value(3).toInt());
    QImage picture = settled_picture(*m_view);
    save_screenshot(picture, "design-view-missing-pictures.png");
    int inside = 0, outside = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (is_cross_red(picture.pixelColor(x, y)))
                ++(shown.contains(x, y) ? inside : outside);
        }
    }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}

// The view's own scheme serves a native file only to a page read from a
// native path; a page from a drive that names one gets the placeholder.
TEST_F(PageFiles, ANativeFileGoesOnlyToAPageReadFromANativePath)
{
    std::filesystem::path picture = write(m_native.filePath("pic.png").toStdString(), picture_png());
    std::string named = "tessary://" + picture.string();
    write("c/Site/page.html",
        QByteArray::fromStdString("<HTML><BODY><IMG id=named src=\"" + named + "\"></BODY></HTML>"));
    open("C:\\site\\page.html");
    EXPECT_EQ(width_of("named"), 24);

    std::filesystem::path page = write(m_native.filePath("page.html").toStdString(),
        QByteArray::fromStdString(
            "<HTML><BODY><IMG id=relative src=\"pic.png\"><IMG id=named src=\"" + named + "\"></BODY></HTML>"));
    open(page.string());
    EXPECT_EQ(width_of("relative"), 30);
    EXPECT_EQ(width_of("named"), 30);
}

// A page from a drive shows its pictures and style sheets from the web, as a
// page read from the web does.
TEST_F(PageFiles, ADrivePageShowsItsPicturesAndStyleSheetsFromTheWeb)
{
    LoopbackWebServer web({ { "/a.png", { "image/png", picture_png() } },
        { "/style.css", { "text/css", "P { color: rgb(0, 128, 0) }" } } });
    write("c/Site/page.html",
        ("<HTML><HEAD><LINK rel=stylesheet href=\"" + web.address("/style.css") + "\"></HEAD><BODY><P id=text>x</P>"
            + "<IMG id=web src=\"" + web.address("/a.png") + "\"></BODY></HTML>")
            .toUtf8());
    open("C:\\site\\page.html");
    EXPECT_EQ(width_of("web"), 30);
    EXPECT_TRUE(wait_until([&] {
        return script("getComputedStyle(document.getElementById('text')).color").toString() == "rgb(0, 128, 0)";
    }));
}

} // namespace
} // namespace view_test
