#pragma once

#include <QUrl>
#include <QWebEnginePage>

namespace platform::dhtml::qt {

// The design view's page: it goes only where the view sends it. A click on a
// link, a form sent, a page's refresh to another address go nowhere; the
// page's frames load their own documents.
class ViewPage final : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

    // The address the view loads next.
    void expect(const QUrl& url) { m_expected = url; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool is_main_frame) override;

private:
    QUrl m_expected;
};

}  // namespace platform::dhtml::qt
