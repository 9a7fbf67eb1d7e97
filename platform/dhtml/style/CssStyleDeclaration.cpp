/*
 * Reads the text of a style attribute into an ordered list of declarations, writes that list back
 * as cssText, and checks and stores values set through the single-property setters. A scanner cuts
 * the text at each ';' that stands outside strings, url(...) and brackets. parse_declaration turns
 * each piece into a name, a value and an important flag. The constructor keeps the later of two
 * declarations of one name, unless only the earlier one is important. Reads go through value_of,
 * which walks the list from its end and takes the property's own declaration or the part of a
 * later shorthand that sets it. Writes are checked by length_value or colour_value, which throw
 * before anything changes, and then go through put, which calls the change callback.
 */
#include "platform/dhtml/style/CssStyleDeclaration.h"

#include "platform/dhtml/style/CssColour.h"
#include "platform/dhtml/style/CssNumber.h"
#include "platform/error/Error.h"
#include "platform/text/AsciiCase.h"

#include <algorithm>
#include <optional>

namespace platform::dhtml {

namespace {

bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool is_name_start(char c)
{
    // Any byte of 0x80 or above counts, so each byte of a UTF-8 sequence passes one at a time.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

bool is_name_char(char c)
{
    return is_name_start(c) || (c >= '0' && c <= '9') || c == '-';
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && is_space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && is_space(s.back()))
        s.remove_suffix(1);
    return s;
}

// The text of one declaration as the scanner took it from the style text.
struct ScannedDeclaration {
    std::string text; // comments dropped, blocks and strings the end of the text left open closed
    bool bad = false; // holds a string broken by a line end
};

// One pass over the text through m_pos. Each next() consumes one declaration, and callers loop
// while at_end() is false.
class DeclarationScanner {
public:
    explicit DeclarationScanner(std::string_view css)
        : m_css(css)
    {
    }

    bool at_end() const { return m_pos >= m_css.size(); }

    // Reads up to the next ';' outside strings, url(...) and brackets, or to the end
    // of an at-rule's block.
    ScannedDeclaration next()
    {
        while (!at_end() && is_space(m_css[m_pos]))
            ++m_pos;
        // An at-rule such as "@x { a: b; }" ends at the '}' that closes its block. Its inner ';'
        // is not a stop, because the '{' is still open.
        bool at_rule = !at_end() && m_css[m_pos] == '@';
        ScannedDeclaration out;
        // A stack of the closing brackets still owed, innermost last. A ';' ends the declaration
        // only when the stack is empty, so "a: f(1;2); b: c" gives "a: f(1;2)" first.
        std::string closers;
        while (!at_end()) {
            char c = m_css[m_pos];
            if (c == ';' && closers.empty()) {
                ++m_pos;
                break;
            }
            if (c == '/' && m_pos + 1 < m_css.size() && m_css[m_pos + 1] == '*') {
                skip_comment(out.text);
                continue;
            }
            if (c == '"' || c == '\'') {
                scan_string(out);
                continue;
            }
            if (c == '\\') {
                // An escaped character stands for itself, a quote or ';' included.
                if (m_pos + 1 < m_css.size())
                    out.text += m_css.substr(m_pos, 2);
                // A backslash that ends the text is dropped, and m_pos goes one past the size,
                // which at_end's >= still treats as the end.
                m_pos += 2;
                continue;
            }
            if (at_unquoted_url()) {
                scan_url(out.text);
                continue;
            }
            // A closer that does not match the innermost open bracket, such as the ')' in "f[x)",
            // is kept as plain text and pops nothing.
            if (c == '(')
                closers += ')';
            else if (c == '[')
                closers += ']';
            else if (c == '{')
                closers += '}';
            else if (!closers.empty() && c == closers.back())
                closers.pop_back();
            out.text += c;
            ++m_pos;
            // Only the '}' that empties the stack ends an at-rule, so nested blocks stay in one
            // piece.
            if (at_rule && c == '}' && closers.empty())
                break;
        }
        // Brackets still open at the end of the text are closed innermost first: "a: f([x" becomes
        // "a: f([x])".
        out.text.append(closers.rbegin(), closers.rend());
        return out;
    }

private:
    // A comment separates what stands around it; it leaves a blank only where nothing else does.
    void skip_comment(std::string& out)
    {
        auto end = m_css.find("*/", m_pos + 2);
        m_pos = end == std::string_view::npos ? m_css.size() : end + 2;
        if (!out.empty() && !is_space(out.back()) && !at_end() && !is_space(m_css[m_pos]))
            out += ' ';
    }

    void scan_string(ScannedDeclaration& out)
    {
        char quote = m_css[m_pos++];
        out.text += quote;
        while (!at_end()) {
            char c = m_css[m_pos];
            if (c == quote) {
                out.text += c;
                ++m_pos;
                return;
            }
            // Returning here leaves m_pos on the line end. next() then copies it as plain text and
            // goes on to the next ';', but the whole declaration is later rejected because bad is
            // set.
            if (c == '\n' || c == '\r' || c == '\f') {
                out.bad = true; // the line end is left to end the broken string
                return;
            }
            // The escape pair is copied as written, so an escaped quote or line end does not end
            // the string.
            if (c == '\\' && m_pos + 1 < m_css.size()) {
                out.text += m_css.substr(m_pos, 2);
                m_pos += 2;
                continue;
            }
            if (c != '\\')
                out.text += c;
            ++m_pos;
        }
        // A string still open at the end of the text is closed with its own quote.
        out.text += quote;
    }

    // "url(" not followed by a quote, and not the end of a longer name.
    bool at_unquoted_url() const
    {
        // The match ignores case, so "URL(" also counts. It is reached only when m_pos < size.
        if (m_css.size() - m_pos < 4 || text::ascii_lower(m_css.substr(m_pos, 4)) != "url(")
            return false;
        if (m_pos > 0 && (is_name_char(m_css[m_pos - 1]) || m_css[m_pos - 1] == '\\'))
            return false;
        std::size_t i = m_pos + 4;
        while (i < m_css.size() && is_space(m_css[i]))
            ++i;
        // A quoted url is left to scan_string and the bracket stack. "url(" followed only by
        // blanks up to the end counts as unquoted.
        return i >= m_css.size() || (m_css[i] != '"' && m_css[i] != '\'');
    }

    // An address written without quotes runs to its ')', blanks and ';' included, as
    // the address of a Windows path often holds them.
    void scan_url(std::string& out)
    {
        // "url(" is copied in its written case, and no bracket is pushed, so the first ')' after
        // it closes it.
        out += m_css.substr(m_pos, 4);
        m_pos += 4;
        while (!at_end()) {
            char c = m_css[m_pos];
            if (c == ')') {
                out += c;
                ++m_pos;
                return;
            }
            if (c == '\\' && m_pos + 1 < m_css.size()) {
                out += m_css.substr(m_pos, 2);
                m_pos += 2;
                continue;
            }
            if (c != '\\')
                out += c; // a backslash that ends the text escapes nothing and is dropped
            ++m_pos;
        }
        // An address left open at the end of the text is closed here, and the bracket stack never
        // saw it.
        out += ')';
    }

    std::string_view m_css;
    std::size_t m_pos = 0;
};

struct ParsedDeclaration {
    std::string name;
    std::string value;
    bool important = false;
};

// name ':' value ['!' 'important'], or nothing when the text is no declaration.
std::optional<ParsedDeclaration> parse_declaration(const ScannedDeclaration& scanned)
{
    // A declaration whose string broke at a line end is dropped whole.
    if (scanned.bad)
        return std::nullopt;
    std::string_view text = trim(scanned.text);

    std::size_t end = 0;
    // A custom property needs at least one name character after "--", and its case is kept. Other
    // names may start with one '-' followed by a name-start character, so "-5px: x" is rejected.
    bool custom = text.starts_with("--");
    if (custom) {
        end = 2;
    } else {
        if (end < text.size() && text[end] == '-')
            ++end;
        if (end >= text.size() || !is_name_start(text[end]))
            return std::nullopt;
    }
    while (end < text.size() && is_name_char(text[end]))
        ++end;
    if (custom && end == 2)
        return std::nullopt;

    ParsedDeclaration result;
    result.name = custom ? std::string(text.substr(0, end)) : text::ascii_lower(text.substr(0, end));
    std::string_view rest = trim(text.substr(end));
    // The name must be followed by ':', possibly after blanks, so "color red" is no declaration.
    if (rest.empty() || rest[0] != ':')
        return std::nullopt;
    std::string_view value = trim(rest.substr(1));

    constexpr std::string_view important = "important";
    // The value must be longer than "important", so a value of just "important" is kept as the
    // value. For example, "red ! IMPORTANT" gives the value "red" with important set.
    if (value.size() > important.size() && text::ascii_lower(value.substr(value.size() - important.size())) == important) {
        std::string_view before = trim(value.substr(0, value.size() - important.size()));
        if (!before.empty() && before.back() == '!') {
            result.important = true;
            value = trim(before.substr(0, before.size() - 1));
        }
    }
    // A backslash left at the end (its blank or line end trimmed away) would escape the
    // "; " that follows the value in cssText.
    auto ends_in_lone_backslash = [](std::string_view v) {
        // Counts the trailing backslashes. When the value is all backslashes, npos + 1 wraps to 0
        // and the count is the whole size. For example, "a" followed by three backslashes gives 4
        // - 0 - 1 = 3.
        std::size_t backslashes = v.size() - v.find_last_not_of('\\') - 1;
        return backslashes % 2 == 1;
    };
    // An odd count means the last backslash escapes nothing, so it is cut and the rest trimmed
    // again. An even count is a complete escaped backslash and stays.
    while (!value.empty() && ends_in_lone_backslash(value))
        value = trim(value.substr(0, value.size() - 1));
    // "color:" and "color: !important" leave nothing, so they are no declaration.
    if (value.empty())
        return std::nullopt;
    result.value = value;
    return result;
}

// The shorthands that also set name; a later one of them overrides name's own declaration.
std::vector<std::string> shorthands_of(std::string_view name)
{
    if (name == "line-height")
        return { "font" };
    // For example, "border-top-color" gives "border", "border-top" and "border-color".
    for (std::string_view part : { "-color", "-width" }) {
        if (name.starts_with("border-") && name.ends_with(part)) {
            std::string_view side = name.substr(0, name.size() - part.size());
            return { "border", std::string(side), "border" + std::string(part) };
        }
    }
    return {};
}

[[noreturn]] void refuse(std::string_view property)
{
    // The message names the script property, for example "style.lineHeight".
    throw Error(error_number::invalid_call, "style." + std::string(property));
}

// keywords are accepted in any case and stored as typed. plain_number_is_multiplier stores a
// unitless number without "px". percentage allows '%'. negative allows values below zero.
struct LengthRule {
    std::vector<std::string_view> keywords;
    bool plain_number_is_multiplier = false;
    bool percentage = false;
    bool negative = false;
};

// The text to store for a length-like property, "" to remove it.
std::string length_value(const StyleValue& value, const LengthRule& rule, std::string_view property)
{
    // A whole number such as 5 becomes "5px", or "5" for line-height. A number below 0 is refused
    // unless the rule allows negatives.
    if (const int* number = std::get_if<int>(&value)) {
        if (*number < 0 && !rule.negative)
            refuse(property);
        return std::to_string(*number) + (rule.plain_number_is_multiplier ? "" : "px");
    }
    std::string_view typed = trim(std::get<std::string>(value));
    // A blank text removes the property.
    if (typed.empty())
        return "";
    std::string folded = text::ascii_lower(typed);
    // The comparison is made in lower case, but the stored text keeps the typed case, so "Normal"
    // stays "Normal".
    if (folded == "inherit" || std::find(rule.keywords.begin(), rule.keywords.end(), folded) != rule.keywords.end())
        return std::string(typed);

    auto number = parse_css_number(typed);
    if (!number || (number->value < 0 && !rule.negative))
        refuse(property);
    // The typed text is kept as written, so "+.5" becomes "+.5px".
    if (number->unit.empty())
        return std::string(typed) + (rule.plain_number_is_multiplier ? "" : "px");
    // Any other unit, or a '%' where the rule has no percentage, is refused.
    if ((number->unit == "%" && rule.percentage) || is_css_length_unit(number->unit))
        return std::string(typed);
    refuse(property);
}

std::string colour_value(std::string_view colour, std::string_view property)
{
    std::string_view typed = trim(colour);
    // A blank text passes through as "" so that put removes the property. Anything else must be a
    // colour that is_css_colour accepts.
    if (!typed.empty() && !is_css_colour(typed))
        refuse(property);
    return std::string(typed);
}

// line-height: "normal", a unitless multiplier, percentages, no negatives. spacing: "normal",
// pixels, negatives allowed. border widths: the three width keywords, pixels, no negatives.
const LengthRule line_height_rule { { "normal" }, true, true, false };
const LengthRule spacing_rule { { "normal" }, false, false, true };
const LengthRule border_width_rule { { "thin", "medium", "thick" }, false, false, false };

// The blank-separated words of a value, brackets kept whole.
std::vector<std::string> words(std::string_view value)
{
    std::vector<std::string> result;
    std::string word;
    // Blanks inside parentheses do not split, so "1px solid rgb(0, 0, 0)" gives three words. A ')'
    // with no open '(' is kept as text.
    int depth = 0;
    for (char c : value) {
        if (c == '(')
            ++depth;
        else if (c == ')' && depth > 0)
            --depth;
        if (is_space(c) && depth == 0) {
            if (!word.empty())
                result.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        result.push_back(std::move(word));
    return result;
}

bool is_border_width(std::string_view word)
{
    std::string folded = text::ascii_lower(word);
    if (folded == "thin" || folded == "medium" || folded == "thick")
        return true;
    auto number = parse_css_number(word);
    // A unitless number counts only when it is zero, so "0" is a width and "1" is not.
    return number && (is_css_length_unit(number->unit) || (number->unit.empty() && number->value == 0));
}

// The part of a shorthand's value that sets longhand ("" when the shorthand leaves it at
// its initial value): the line height of font's "12px/1.5 Arial", a border side's
// colour or width in "1px solid red", or one of the one to four values of border-color
// and border-width, given for the top, right, bottom and left sides.
std::string from_shorthand(std::string_view longhand, std::string_view shorthand, std::string_view value)
{
    if (longhand == "line-height") {
        // "12px/1.5 Arial" gives "1.5". Without a '/', the shorthand resets line-height to
        // "normal", and with nothing after the '/' the result is "".
        auto slash = value.find('/');
        if (slash == std::string_view::npos)
            return "normal";
        auto after = words(value.substr(slash + 1));
        return after.empty() ? "" : after.front();
    }

    auto list = words(value);
    bool colour = longhand.ends_with("-color");
    if (shorthand == "border-color" || shorthand == "border-width") {
        // An empty list, or one of more than four values, sets no side.
        if (list.empty() || list.size() > 4)
            return "";
        // Any longhand that is not top, right or bottom is treated as left.
        std::size_t side = longhand.starts_with("border-top") ? 0
            : longhand.starts_with("border-right")            ? 1
            : longhand.starts_with("border-bottom")           ? 2
                                                              : 3;
        // Right falls back to top, bottom to top, left to right.
        constexpr std::size_t fallback[4][5]
            = { { 0, 0, 0, 0, 0 }, { 0, 0, 1, 1, 1 }, { 0, 0, 0, 2, 2 }, { 0, 0, 1, 1, 3 } };
        // The row is the side and the column the count of values, and column 0 is never used. For
        // "red green blue", left gives fallback[3][3] = 1, "green", and bottom gives
        // fallback[2][3] = 2, "blue".
        return list[fallback[side][list.size()]];
    }
    // For "border" and "border-<side>", the first word that is a colour, or a width, is taken.
    // "1px solid red" gives "red" and "1px".
    for (const auto& word : list)
        if (colour ? is_css_colour(word) : is_border_width(word))
            return word;
    return "";
}

} // namespace

CssStyleDeclaration::CssStyleDeclaration(std::string_view css_text)
{
    DeclarationScanner scanner(css_text);
    // Each next() consumes at least one character while text is left, so the loop ends.
    while (!scanner.at_end()) {
        auto parsed = parse_declaration(scanner.next());
        if (!parsed)
            continue;
        auto same = std::find_if(
            m_declarations.begin(), m_declarations.end(), [&](const Declaration& d) { return d.name == parsed->name; });
        // For "color: red !important; color: blue", red stays. Otherwise the earlier declaration
        // is erased and the later one appended, so "color: red; margin: 0; color: blue" ends with
        // margin first, then color.
        if (same != m_declarations.end()) {
            if (same->important && !parsed->important)
                continue;
            m_declarations.erase(same);
        }
        m_declarations.push_back({ std::move(parsed->name), std::move(parsed->value), parsed->important });
    }
}

std::string CssStyleDeclaration::cssText() const
{
    std::string text;
    for (const auto& d : m_declarations) {
        if (!text.empty())
            text += "; ";
        // Custom property names keep their case. For example, "COLOR: red !important; --x: 1".
        text += d.name.starts_with("--") ? d.name : text::ascii_upper(d.name);
        text += ": ";
        text += d.value;
        if (d.important)
            text += " !important";
    }
    return text;
}

void CssStyleDeclaration::set_cssText(std::string_view css_text)
{
    // The text is parsed into a temporary, and only its declarations are taken, so the change
    // callback stays in place. The callback runs even when nothing differs.
    m_declarations = CssStyleDeclaration(css_text).m_declarations;
    if (m_on_change)
        m_on_change();
}

std::string CssStyleDeclaration::lineHeight() const
{
    return value_of("line-height");
}
void CssStyleDeclaration::set_lineHeight(const StyleValue& value)
{
    put("line-height", length_value(value, line_height_rule, "lineHeight"));
}

std::string CssStyleDeclaration::wordSpacing() const
{
    return value_of("word-spacing");
}
void CssStyleDeclaration::set_wordSpacing(const StyleValue& value)
{
    put("word-spacing", length_value(value, spacing_rule, "wordSpacing"));
}

std::string CssStyleDeclaration::letterSpacing() const
{
    return value_of("letter-spacing");
}
void CssStyleDeclaration::set_letterSpacing(const StyleValue& value)
{
    put("letter-spacing", length_value(value, spacing_rule, "letterSpacing"));
}

bool CssStyleDeclaration::textDecorationOverline() const
{
    return has_decoration("overline");
}
void CssStyleDeclaration::set_textDecorationOverline(bool on)
{
    put_decoration("overline", on);
}

bool CssStyleDeclaration::textDecorationLineThrough() const
{
    return has_decoration("line-through");
}
void CssStyleDeclaration::set_textDecorationLineThrough(bool on)
{
    put_decoration("line-through", on);
}

std::string CssStyleDeclaration::borderLeftColor() const
{
    return value_of("border-left-color");
}
void CssStyleDeclaration::set_borderLeftColor(std::string_view colour)
{
    put("border-left-color", colour_value(colour, "borderLeftColor"));
}

std::string CssStyleDeclaration::borderRightColor() const
{
    return value_of("border-right-color");
}
void CssStyleDeclaration::set_borderRightColor(std::string_view colour)
{
    put("border-right-color", colour_value(colour, "borderRightColor"));
}

std::string CssStyleDeclaration::borderBottomColor() const
{
    return value_of("border-bottom-color");
}
void CssStyleDeclaration::set_borderBottomColor(std::string_view colour)
{
    put("border-bottom-color", colour_value(colour, "borderBottomColor"));
}

std::string CssStyleDeclaration::borderTopColor() const
{
    return value_of("border-top-color");
}
void CssStyleDeclaration::set_borderTopColor(std::string_view colour)
{
    put("border-top-color", colour_value(colour, "borderTopColor"));
}

std::string CssStyleDeclaration::borderLeftWidth() const
{
    return value_of("border-left-width");
}
void CssStyleDeclaration::set_borderLeftWidth(const StyleValue& value)
{
    put("border-left-width", length_value(value, border_width_rule, "borderLeftWidth"));
}

std::string CssStyleDeclaration::borderRightWidth() const
{
    return value_of("border-right-width");
}
void CssStyleDeclaration::set_borderRightWidth(const StyleValue& value)
{
    put("border-right-width", length_value(value, border_width_rule, "borderRightWidth"));
}

std::string CssStyleDeclaration::borderBottomWidth() const
{
    return value_of("border-bottom-width");
}
void CssStyleDeclaration::set_borderBottomWidth(const StyleValue& value)
{
    put("border-bottom-width", length_value(value, border_width_rule, "borderBottomWidth"));
}

std::string CssStyleDeclaration::borderTopWidth() const
{
    return value_of("border-top-width");
}
void CssStyleDeclaration::set_borderTopWidth(const StyleValue& value)
{
    put("border-top-width", length_value(value, border_width_rule, "borderTopWidth"));
}

void CssStyleDeclaration::set_on_change(std::function<void()> callback)
{
    m_on_change = std::move(callback);
}

std::string CssStyleDeclaration::value_of(std::string_view name) const
{
    auto shorthands = shorthands_of(name);
    // Later declarations override earlier ones, so the first match from the end decides. For
    // "border-top-color: blue; border: 1px solid red", border-top-color reads "red".
    for (auto d = m_declarations.rbegin(); d != m_declarations.rend(); ++d) {
        if (d->name == name)
            return d->value;
        if (std::find(shorthands.begin(), shorthands.end(), d->name) != shorthands.end())
            return from_shorthand(name, d->name, d->value);
    }
    return "";
}

void CssStyleDeclaration::put(std::string_view name, std::string value)
{
    auto own = std::find_if(
        m_declarations.begin(), m_declarations.end(), [&](const Declaration& d) { return d.name == name; });
    // Removing a property that is absent still reports a change.
    if (value.empty()) {
        if (own != m_declarations.end())
            m_declarations.erase(own);
    } else {
        // 1. A shorthand written after the property's own declaration would override it,
        //    so the new value then goes last.
        auto shorthands = shorthands_of(name);
        // Only a shorthand after the property's own declaration overrides it. With no own
        // declaration, the search is empty and the value is appended.
        auto overridden = std::find_if(own, m_declarations.end(), [&](const Declaration& d) {
            return std::find(shorthands.begin(), shorthands.end(), d.name) != shorthands.end();
        });
        // 2. Otherwise it takes the place of the old value.
        if (own != m_declarations.end() && overridden == m_declarations.end()) {
            own->value = std::move(value);
            // A put always stores a declaration that is not important.
            own->important = false;
        } else {
            if (own != m_declarations.end())
                m_declarations.erase(own);
            // For "border-left-color: blue; border: 1px solid red", setting green gives "BORDER:
            // 1px solid red; BORDER-LEFT-COLOR: green", so it reads back as "green".
            m_declarations.push_back({ std::string(name), std::move(value), false });
        }
    }
    if (m_on_change)
        m_on_change();
}

bool CssStyleDeclaration::has_decoration(std::string_view keyword) const
{
    // text-decoration has no shorthand here, so only its own declaration is read. Words are
    // compared in lower case.
    auto list = words(value_of("text-decoration"));
    return std::any_of(list.begin(), list.end(), [&](const std::string& w) { return text::ascii_lower(w) == keyword; });
}

void CssStyleDeclaration::put_decoration(std::string_view keyword, bool on)
{
    std::string value;
    // The keyword itself and the words that cannot be combined with others are dropped, and the
    // keyword is then appended if on. For example, turning line-through on over "none" gives
    // "line-through", and turning overline off over "overline" leaves "", which removes
    // text-decoration.
    for (const auto& word : words(value_of("text-decoration"))) {
        std::string folded = text::ascii_lower(word);
        if (folded == keyword || folded == "none" || folded == "inherit" || folded == "initial" || folded == "unset")
            continue;
        value += (value.empty() ? "" : " ") + word;
    }
    if (on)
        value += (value.empty() ? "" : " ") + std::string(keyword);
    put("text-decoration", std::move(value));
}

} // namespace platform::dhtml
