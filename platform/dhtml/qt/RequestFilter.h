#pragma once

#include <QWebEngineUrlRequestInterceptor>

namespace platform::dhtml::qt {

// Lets the view load only the page's own resources: anything of the view's
// schemes (the page, its files, its frames), and from the web what a page
// shows (pictures, style sheets, fonts, media, frames). Scripts, pings,
// prefetches, icons and the like are refused.
class RequestFilter final : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    // Runs on the browser's input/output thread: it reads nothing but the request.
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

}  // namespace platform::dhtml::qt
