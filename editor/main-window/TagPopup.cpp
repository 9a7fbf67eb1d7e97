/*
 * Supplies the code view's two tag popups with their item lists and the tag name behind an item.
 * It places a popup relative to the main window and forwards keys the popup's list does not use to
 * the code view. Each property set goes through skip, so one failing set does not stop the next.
 */
#include "editor/main-window/TagPopup.h"

#include "editor/main-window/Form1.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/Keys.h"
#include "platform/forms/TextBox.h"
#include "platform/text/Utf8.h"

namespace editor {

namespace {

constexpr std::string_view k_opening_tags[] = {
    "<a>",
    "<abbr>",
    "<acronym>",
    "<address>",
    "<applet>",
    "<b>",
    "<bdo>",
    "<big>",
    "<blockquote>",
    "<body>",
    "<button>",
    "<caption>",
    "<center>",
    "<cite>",
    "<code>",
    "<dd>",
    "<del>",
    "<dfn>",
    "<div>",
    "<dl>",
    "<dt>",
    "<em>",
    "<fieldset>",
    "<font>",
    "<form>",
    "<frame>",
    "<frameset>",
    "<h1>",
    "<h2>",
    "<h3>",
    "<h4>",
    "<h5>",
    "<h6>",
    "<hr>",
    "<i>",
    "<iframe>",
    "<img>",
    "<input>",
    "<ins>",
    "<isindex>",
    "<kbd>",
    "<label>",
    "<legend>",
    "<li>",
    "<meta>",
    "<noframes>",
    "<noscript>",
    "<object>",
    "<ol>",
    "<optgroup>",
    "<option>",
    "<p>",
    "<pre>",
    "<q>",
    "<s>",
    "<samp>",
    "<script>",
    "<select>",
    "<small>",
    "<span>",
    "<strike>",
    "<strong>",
    "<style>",
    "<sub>",
    "<sup>",
    "<table>",
    "<td>",
    "<textarea>",
    "<th>",
    "<title>",
    "<tr>",
    "<tt>",
    "<u>",
    "<ul>",
};

// Also alphabetical, but the two lists part at "</h6>": index 33 here is "</i>" while index 33 of
// the opening list is "<hr>", so an opening item's index does not find its closing item.
constexpr std::string_view k_closing_tags[] = {
    "</a>",
    "</abbr>",
    "</acronym>",
    "</address>",
    "</applet>",
    "</b>",
    "</bdo>",
    "</big>",
    "</blockquote>",
    "</body>",
    "</button>",
    "</caption>",
    "</center>",
    "</cite>",
    "</code>",
    "</dd>",
    "</del>",
    "</dfn>",
    "</div>",
    "</dl>",
    "</dt>",
    "</em>",
    "</fieldset>",
    "</font>",
    "</form>",
    "</frame>",
    "</frameset>",
    "</h1>",
    "</h2>",
    "</h3>",
    "</h4>",
    "</h5>",
    "</h6>",
    "</i>",
    "</iframe>",
    "</input>",
    "</ins>",
    "</isindex>",
    "</kbd>",
    "</label>",
    "</legend>",
    "</li>",
    "</meta>",
    "</noframes>",
    "</noscript>",
    "</object>",
    "</ol>",
    "</optgroup>",
    "</option>",
    "</p>",
    "</pre>",
    "</q>",
    "</s>",
    "</samp>",
    "</script>",
    "</select>",
    "</small>",
    "</span>",
    "</strike>",
    "</strong>",
    "</style>",
    "</sub>",
    "</sup>",
    "</table>",
    "</td>",
    "</textarea>",
    "</th>",
    "</title>",
    "</tr>",
    "</tt>",
    "</u>",
    "</ul>",
};

} // namespace

std::span<const std::string_view> opening_tags()
{
    return k_opening_tags;
}

std::span<const std::string_view> closing_tags()
{
    return k_closing_tags;
}

std::string tag_name(std::string_view item)
{
    // Counts characters, not bytes, so a multi-byte last character is dropped whole. For a closing
    // item the slash stays: "</table>" has 8 characters, and the substring from 1 of length 6 is
    // "/table".
    std::size_t count = platform::text::char_count(item);
    return count >= 2 ? std::string(platform::text::char_substr(item, 1, count - 2)) : std::string();
}

void place_over_code_view(platform::forms::Form& popup)
{
    // The main window is reached through the forms layer rather than passed in; Left and Top are
    // set in separate skips, so a failed Left still lets Top be set.
    Form1& main = platform::forms::form<Form1>();
    platform::forms::skip([&] { popup.set_Left(main.Left() + 400); });
    platform::forms::skip([&] { popup.set_Top(main.Text4.Top() - 300); });
}

void pass_key_to_code_view(platform::forms::TextBox& code_view, int key_ascii)
{
    using namespace platform::forms;
    if (key_ascii == key::Escape)
        return;
    if (key_ascii == key::Backspace) {
        // Nothing stands before a caret at the start.
        if (code_view.SelStart() == 0)
            return;
        // Backspace works as a one-character selection replaced by "": the caret moves back one
        // place, takes length 1, then the selected character is cleared, in this order so the
        // length counts from the new start.
        skip([&] { code_view.set_SelStart(code_view.SelStart() - 1); });
        skip([&] { code_view.set_SelLength(1); });
        skip([&] { code_view.set_SelText(""); });
        return;
    }
    skip([&] {
        std::string character;
        // The key code is taken as a code point and encoded as UTF-8, so 233 becomes the two bytes
        // C3 A9; setting SelText puts them in place of the current selection.
        platform::text::append_utf8(character, static_cast<char32_t>(key_ascii));
        code_view.set_SelText(character);
    });
}

} // namespace editor
