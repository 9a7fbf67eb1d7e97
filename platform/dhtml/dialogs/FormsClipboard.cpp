/*
 * Passes the editing clipboard's put and reads straight to the forms backend's clipboard, in HTML
 * and plain text.
 */
#include "platform/dhtml/dialogs/FormsClipboard.h"

#include "platform/forms/Services.h"

namespace platform::dhtml::dialogs {

void FormsClipboard::put(std::string_view html, std::string_view text)
{
    // Cleared first, so only the two formats put next are offered.
    forms::clipboard::clear();
    forms::clipboard::set_html(html);
    forms::clipboard::set_text(text);
}

std::string FormsClipboard::html() const
{
    return forms::clipboard::html();
}

std::string FormsClipboard::text() const
{
    return forms::clipboard::text();
}

}  // namespace platform::dhtml::dialogs
