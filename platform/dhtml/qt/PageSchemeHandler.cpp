#include "platform/dhtml/qt/PageSchemeHandler.h"

#include "platform/dhtml/PageLoader.h"
#include "platform/dhtml/qt/WebEngineSetup.h"
#include "platform/error/Error.h"
#include "platform/files/DrivePath.h"
#include "platform/files/FileContent.h"

#include <QBuffer>
#include <QImage>
#include <QMimeDatabase>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrlQuery>
#include <QWebEngineUrlRequestJob>

namespace platform::dhtml::qt {

namespace {

constexpr const char* k_generation = "tessary-page";

// The address of the picture that stands for one that cannot be read; the
// view's script (design-view.js) puts it in an <img> whose picture failed.
constexpr const char* k_missing_picture = "tessary:missing-picture";

// What stands for a picture that cannot be read: a grey frame with a cross.
constexpr const char* k_placeholder =
    "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24'>"
    "<rect x='0.5' y='0.5' width='23' height='23' fill='#f0f0f0' stroke='#808080'/>"
    "<path d='M6 6L18 18M18 6L6 18' stroke='#c00000' stroke-width='2'/></svg>";

// The placeholder as a PNG, drawn once. The browser builds a document of its
// own for every SVG picture it shows, which on a page of hundreds of missing
// pictures costs seconds; a bitmap costs next to nothing.
QByteArray placeholder_png()
{
    static const QByteArray png = [] {
        QSvgRenderer drawing { QByteArray(k_placeholder) };
        QImage image(drawing.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawing.render(&painter);
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }();
    return png;
}

void reply(QWebEngineUrlRequestJob* job, const QByteArray& type, QByteArray bytes)
{
    auto* buffer = new QBuffer(job);
    buffer->setData(std::move(bytes));
    buffer->open(QIODevice::ReadOnly);
    job->reply(type, buffer);
}

bool is_web_scheme(const QString& scheme)
{
    return scheme == k_web_schemes[0] || scheme == k_web_schemes[1];
}

}  // namespace

QUrl view_url(std::string_view address, int generation)
{
    QString text = QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()));
    QUrl url;
    if (is_web_address(address)) {
        url = QUrl(text);
        url.setScheme(url.scheme().toLower() == "https" ? k_web_schemes[1] : k_web_schemes[0]);
    } else {
        QString path = QString::fromStdString(file_path_of(address));
        if (files::is_drive_path(path.toStdString())) {
            url.setScheme(path.left(1).toLower());
            path = path.mid(2).replace('\\', '/');
        } else {
            url.setScheme(k_native_scheme);
        }
        url.setPath(path.startsWith('/') ? path : "/" + path);
    }
    url.setQuery(QString(k_generation) + "=" + QString::number(generation));
    url.setFragment(QString());
    return url;
}

int view_generation(const QUrl& url)
{
    return QUrlQuery(url).queryItemValue(k_generation).toInt();
}

std::string file_of(const QUrl& url)
{
    QString path = url.path(QUrl::FullyDecoded);
    if (url.scheme() == k_native_scheme)
        return path.toStdString();
    if (drive_schemes().contains(url.scheme()))
        return (url.scheme().toUpper() + ":" + path).toStdString();
    return {};
}

void PageSchemeHandler::set_page(const QUrl& url, QByteArray markup)
{
    m_page_url = url;
    m_page = std::move(markup);
}

void PageSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    QUrl url = job->requestUrl();
    if (QUrlQuery(url).hasQueryItem(k_generation)) {
        if (url != m_page_url)
            return job->fail(QWebEngineUrlRequestJob::RequestAborted);
        // The byte-order mark makes the browser read the page as UTF-8, whatever it declares.
        return reply(job, "text/html", "\xEF\xBB\xBF" + m_page);
    }
    if (is_web_scheme(url.scheme())) {
        url.setScheme(url.scheme() == k_web_schemes[1] ? "https" : "http");
        return job->redirect(url);
    }
    if (url == QUrl(k_missing_picture))
        return reply(job, "image/png", placeholder_png());
    // Native files go only to a page read from a native path, whose relative
    // addresses name them; other pages name their files by drive paths and
    // relative paths, never by the view's own scheme.
    if (url.scheme() == k_native_scheme && m_page_url.scheme() != k_native_scheme)
        return job->fail(QWebEngineUrlRequestJob::RequestDenied);
    std::string path = file_of(url);
    QByteArray bytes;
    try {
        std::string content = files::read_file(path);
        bytes = QByteArray(content.data(), static_cast<qsizetype>(content.size()));
    } catch (const Error&) {
        // Fails as in a browser: a background shows nothing, an <img> the
        // placeholder (design-view.js).
        return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    }
    QString type = QMimeDatabase().mimeTypeForFile(QString::fromStdString(path), QMimeDatabase::MatchExtension).name();
    reply(job, type.toUtf8(), std::move(bytes));
}

}  // namespace platform::dhtml::qt
