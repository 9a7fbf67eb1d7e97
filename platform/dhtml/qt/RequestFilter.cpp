/*
 * Decides for each request of the view's browser whether it may load: favicons never, the view's
 * own schemes and data addresses always, plain web addresses only for resource types a page
 * displays, and anything else is blocked.
 */
#include "platform/dhtml/qt/RequestFilter.h"

#include "platform/dhtml/qt/WebEngineSetup.h"

namespace platform::dhtml::qt {

namespace {

bool is_view_scheme(const QString& scheme)
{
    // Any single lower-case letter counts, matching the drive schemes "a" to "z"; an upper-case
    // letter does not.
    return scheme == k_native_scheme || scheme == k_web_schemes[0] || scheme == k_web_schemes[1] ||
           (scheme.size() == 1 && scheme[0] >= 'a' && scheme[0] <= 'z');
}

bool shown_from_the_web(QWebEngineUrlRequestInfo::ResourceType type)
{
    switch (type) {
    case QWebEngineUrlRequestInfo::ResourceTypeImage:
    case QWebEngineUrlRequestInfo::ResourceTypeStylesheet:
    case QWebEngineUrlRequestInfo::ResourceTypeFontResource:
    case QWebEngineUrlRequestInfo::ResourceTypeMedia:
    case QWebEngineUrlRequestInfo::ResourceTypeObject:
    case QWebEngineUrlRequestInfo::ResourceTypeSubFrame:
        return true;
    default:
        return false;
    }
}

}  // namespace

void RequestFilter::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    QString scheme = info.requestUrl().scheme();
    // Checked before the scheme, so even a favicon at a view address is refused.
    if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeFavicon)
        return info.block(true);
    if (is_view_scheme(scheme) || scheme == "data")
        return;
    bool web = scheme == "http" || scheme == "https";
    // An https stylesheet passes; an https script or a picture of any other scheme is blocked.
    info.block(!web || !shown_from_the_web(info.resourceType()));
}

}  // namespace platform::dhtml::qt
