#pragma once

#include <QByteArray>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>
#include <string>
#include <string_view>

namespace platform::dhtml::qt {

// The address under which the view shows a page the engine read from address
// (a drive path, a native path, a file:// or web address, or "" for a new
// page): relative addresses in the page resolve against it as against the
// page's own. generation tells the view's loads apart.
QUrl view_url(std::string_view address, int generation);
// The generation of a view address; 0 for another address.
int view_generation(const QUrl& url);
// The file a drive or native address of the view names ("c:%5Csite%5Ca.gif"
// gives "c:\site\a.gif"); "" for other addresses.
std::string file_of(const QUrl& url);

// Serves the view's requests of its schemes: the page itself at its view
// address, files through the files layer (native files only to a page read
// from a native path), the placeholder picture the view shows for a picture
// that cannot be read, and web addresses passed on to the web.
class PageSchemeHandler final : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    // The page the view loads next, at its view address.
    void set_page(const QUrl& url, QByteArray markup);
    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    QUrl m_page_url;
    QByteArray m_page;
};

}  // namespace platform::dhtml::qt
