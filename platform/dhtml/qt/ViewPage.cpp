/*
 * The main frame goes only to the expected address; subframes refuse only link clicks and form
 * submissions.
 */
#include "platform/dhtml/qt/ViewPage.h"

namespace platform::dhtml::qt {

bool ViewPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool is_main_frame)
{
    if (is_main_frame)
        return url == m_expected;
    return type != NavigationTypeLinkClicked && type != NavigationTypeFormSubmitted;
}

}  // namespace platform::dhtml::qt
