/*
 * Cuts a source into position-only tokens, one per next() call, which laid end to end cover every
 * byte once. In normal content a "<" that starts markup goes to markup() and its helpers, anything
 * else to text_until_markup(). After set_content_model(), a single raw_text() call takes the text
 * up to the named end tag and puts the model back to normal, except plaintext. raw_text() leaves
 * m_raw_end for tag(), so a cut-off end tag of that text still ends it. The static helpers ask how
 * a text would tokenize by running a throwaway tokenizer over a built string.
 */
#include "platform/dhtml/Tokenizer.h"

#include <cstring>

namespace platform::dhtml {

namespace {

constexpr std::size_t npos = std::string_view::npos;

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// Callers keep pos at most s.size(), so the subtraction gives the bytes left.
bool starts_with_ignoring_case(std::string_view s, std::size_t pos, std::string_view prefix)
{
    if (s.size() - pos < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (lower(s[pos + i]) != lower(prefix[i]))
            return false;
    return true;
}

Token make(TokenType type, std::size_t begin, std::size_t end)
{
    Token token;
    token.type = type;
    token.begin = static_cast<std::uint32_t>(begin);
    token.end = static_cast<std::uint32_t>(end);
    return token;
}

}  // namespace

Tokenizer::Tokenizer(std::string_view source) : m_source(source) {}

void Tokenizer::set_content_model(ContentModel model, std::string_view end_tag_name)
{
    m_model = model;
    m_end_tag_name = end_tag_name;
}

// Raw content is checked before markup, so a "<" inside script or style text is never read as a
// tag. Past the end, every call returns an empty end_of_file token.
Token Tokenizer::next()
{
    if (m_pos >= m_source.size())
        return make(TokenType::end_of_file, m_source.size(), m_source.size());
    if (m_model != ContentModel::normal)
        return raw_text();
    if (m_source[m_pos] == '<' && starts_markup(m_pos)) {
        Token token = markup(m_pos);
        m_pos = token.end;
        return token;
    }
    Token token = text_until_markup(m_pos);
    m_pos = token.end;
    return token;
}

// Markup needs a letter, "/", "!" or "?" after "<", so "a < b" and a final "<" are text.
bool Tokenizer::starts_markup(std::size_t pos) const
{
    if (pos + 1 >= m_source.size())
        return false;
    char c = m_source[pos + 1];
    return is_ascii_alpha(c) || c == '/' || c == '!' || c == '?';
}

// The byte at pos is always text, since it is either not "<" or a "<" rejected as markup. For
// "a<3<b>" the "<3" is skipped and the token is "a<3".
Token Tokenizer::text_until_markup(std::size_t pos)
{
    std::size_t p = pos + 1;
    while (p < m_source.size()) {
        const void* hit = std::memchr(m_source.data() + p, '<', m_source.size() - p);
        if (!hit)
            break;
        p = static_cast<std::size_t>(static_cast<const char*>(hit) - m_source.data());
        if (starts_markup(p))
            return make(TokenType::text, pos, p);
        ++p;
    }
    return make(TokenType::text, pos, m_source.size());
}

// Called only where starts_markup(pos) holds. A final "</" becomes text to the end and "</>" a
// three-byte comment, both kept rather than dropped. "</", "<?" or "<!" followed by anything
// unrecognized is a bogus comment to the next ">".
Token Tokenizer::markup(std::size_t pos)
{
    char c = m_source[pos + 1];
    if (is_ascii_alpha(c))
        return tag(pos, false);
    if (c == '/') {
        if (pos + 2 >= m_source.size())
            return make(TokenType::text, pos, m_source.size());
        char d = m_source[pos + 2];
        if (is_ascii_alpha(d))
            return tag(pos, true);
        if (d == '>')
            return make(TokenType::comment, pos, pos + 3);
        return bogus_comment(pos, pos + 2);
    }
    if (c == '?')
        return bogus_comment(pos, pos + 1);
    // "<!"
    if (m_source.compare(pos + 2, 2, "--") == 0)
        return comment(pos);
    if (starts_with_ignoring_case(m_source, pos + 2, "doctype"))
        return until(TokenType::doctype, pos, ">");
    // CDATA is recognized only in foreign content; in HTML, "<![CDATA[" is a bogus comment.
    if (m_foreign && m_source.compare(pos + 2, 7, "[CDATA[") == 0)
        return until(TokenType::text, pos, "]]>");
    return bogus_comment(pos, pos + 2);
}

// A tag with no closing ">" ("<a href=") is text to the end of the source. The exception is an end
// tag exactly where raw_text() stopped ("</script" cut off), which still ends its element and
// spans the rest.
Token Tokenizer::tag(std::size_t pos, bool end_tag)
{
    std::size_t name_begin = pos + (end_tag ? 2 : 1);
    std::size_t p = name_begin;
    while (p < m_source.size() && !is_html_space(m_source[p]) && m_source[p] != '/' && m_source[p] != '>')
        ++p;
    bool self_closing = false;
    std::size_t end = scan_tag_end(p, self_closing);
    // A tag cut off by the end of the text is text, except the end tag of
    // a script, style, title or the like, which still ends its element.
    if (end == npos && !(end_tag && pos == m_raw_end))
        return make(TokenType::text, pos, m_source.size());
    if (end == npos)
        end = m_source.size();
    Token token = make(end_tag ? TokenType::end_tag : TokenType::start_tag, pos, end);
    token.name_begin = static_cast<std::uint32_t>(name_begin);
    token.name_length = static_cast<std::uint32_t>(p - name_begin);
    token.self_closing = self_closing;
    return token;
}

// Attributes are walked so that quoted values hide ">", as in <a title="x>y">. "/>" makes the tag
// self-closing, but an unquoted value may swallow the "/", so <a href=x/> is not self-closing. A
// missing ">", an "=" with nothing after it or an unclosed quote gives npos.
std::size_t Tokenizer::scan_tag_end(std::size_t p, bool& self_closing) const
{
    const std::size_t n = m_source.size();
    while (true) {
        while (p < n && is_html_space(m_source[p]))
            ++p;
        if (p >= n)
            return npos;
        char c = m_source[p];
        if (c == '>') {
            self_closing = false;
            return p + 1;
        }
        if (c == '/') {
            if (p + 1 < n && m_source[p + 1] == '>') {
                self_closing = true;
                return p + 2;
            }
            ++p;
            continue;
        }
        // An attribute name; its first character may be "=".
        ++p;
        while (p < n && !is_html_space(m_source[p]) && m_source[p] != '/' && m_source[p] != '>' &&
               m_source[p] != '=')
            ++p;
        while (p < n && is_html_space(m_source[p]))
            ++p;
        if (p >= n || m_source[p] != '=')
            continue;
        ++p;
        while (p < n && is_html_space(m_source[p]))
            ++p;
        if (p >= n)
            return npos;
        c = m_source[p];
        if (c == '"' || c == '\'') {
            const void* close = std::memchr(m_source.data() + p + 1, c, n - p - 1);
            if (!close)
                return npos;
            p = static_cast<std::size_t>(static_cast<const char*>(close) - m_source.data()) + 1;
        } else {
            while (p < n && !is_html_space(m_source[p]) && m_source[p] != '>')
                ++p;
        }
    }
}

// A quote opens a value only when the last non-space byte before it is "=". For <a href="x the
// closer is a double quote and ">"; for <a title=it's it is just ">".
std::string Tokenizer::tag_closer(std::string_view tag)
{
    // The quote of a value the text cut off, if any.
    char quote = 0;
    for (std::size_t p = 0; p < tag.size(); ++p) {
        if (quote) {
            if (tag[p] == quote)
                quote = 0;
        } else if ((tag[p] == '"' || tag[p] == '\'') && p > 0 && tag.find_last_not_of(" \t\n\r\f", p - 1) != npos &&
                   tag[tag.find_last_not_of(" \t\n\r\f", p - 1)] == '=') {
            quote = tag[p];
        }
    }
    return quote ? std::string(1, quote) + ">" : ">";
}

// The first token of text plus "</name>" must end, or the end tag must begin, exactly at
// text.size(). For script data "<!--<script>" the appended "</script>" is hidden by the double
// escape, so the answer is false.
bool Tokenizer::end_tag_ends(std::string_view text, ContentModel model, std::string_view end_tag_name)
{
    if (model == ContentModel::plaintext)
        return false;
    std::string closed = std::string(text) + "</" + std::string(end_tag_name) + ">";
    Tokenizer tokenizer(closed);
    tokenizer.set_content_model(model, end_tag_name);
    Token token = tokenizer.next();
    std::size_t end = token.type == TokenType::text ? token.end : token.begin;
    return end == text.size();
}

// A text beginning with the end tag tokenizes as that tag and gives false; an empty text gives
// true.
bool Tokenizer::runs_to_end(std::string_view text, ContentModel model, std::string_view end_tag_name)
{
    Tokenizer tokenizer(text);
    tokenizer.set_content_model(model, end_tag_name);
    Token token = tokenizer.next();
    return text.empty() || (token.type == TokenType::text && token.end == text.size());
}

// The close is the first "--" followed by ">" or "!>". Restarting one byte after each "--" lets
// "<!-- a --->" end at its last three bytes. Unclosed, the comment takes the rest of the source.
Token Tokenizer::comment(std::size_t pos)
{
    // "<!-->" and "<!--->" are empty comments.
    std::size_t data = pos + 4;
    if (data < m_source.size() && m_source[data] == '>')
        return make(TokenType::comment, pos, data + 1);
    if (m_source.compare(data, 2, "->") == 0)
        return make(TokenType::comment, pos, data + 2);
    std::size_t p = data;
    while (true) {
        std::size_t dashes = m_source.find("--", p);
        if (dashes == npos)
            return make(TokenType::comment, pos, m_source.size());
        if (dashes + 2 < m_source.size() && m_source[dashes + 2] == '>')
            return make(TokenType::comment, pos, dashes + 3);
        if (m_source.compare(dashes + 2, 2, "!>") == 0)
            return make(TokenType::comment, pos, dashes + 4);
        p = dashes + 1;
    }
}

Token Tokenizer::bogus_comment(std::size_t pos, std::size_t data_start)
{
    const void* close = std::memchr(m_source.data() + data_start, '>', m_source.size() - data_start);
    std::size_t end = close ? static_cast<std::size_t>(static_cast<const char*>(close) - m_source.data()) + 1
                            : m_source.size();
    return make(TokenType::comment, pos, end);
}

// Without the terminator the token takes the rest of the source.
Token Tokenizer::until(TokenType type, std::size_t pos, std::string_view terminator)
{
    std::size_t hit = m_source.find(terminator, pos + 2);
    return make(type, pos, hit == npos ? m_source.size() : hit + terminator.size());
}

// So "</scriptx" does not end a script, while "</script" at the very end does.
bool Tokenizer::is_end_tag_at(std::size_t pos, std::string_view name) const
{
    if (m_source.compare(pos, 2, "</") != 0 || !starts_with_ignoring_case(m_source, pos + 2, name))
        return false;
    std::size_t after = pos + 2 + name.size();
    return after >= m_source.size() || is_html_space(m_source[after]) || m_source[after] == '/' ||
           m_source[after] == '>';
}

// The state goes from none to escaped at "<!--", and from escaped to double_escaped at "<script"
// plus a space, "/", ">" or the end. It goes back from double_escaped to escaped at "</script",
// and from either to none at ">" after two dashes. The end tag counts only outside double_escaped:
// in "<!--<script></script>--></script>" only the last "</script>" ends the script.
std::size_t Tokenizer::escaped_script_end(std::size_t pos) const
{
    // Inside "<!--" a "<script>" hides the next "</script>" until "-->" ends both.
    enum class Escape { none, escaped, double_escaped } escape = Escape::none;
    int dashes = 0;
    std::size_t p = pos;
    while (p < m_source.size()) {
        char c = m_source[p];
        if (c == '-') {
            ++dashes;
            ++p;
            continue;
        }
        if (c == '>' && dashes >= 2)
            escape = Escape::none;
        dashes = 0;
        if (c != '<') {
            ++p;
            continue;
        }
        if (escape != Escape::double_escaped && is_end_tag_at(p, m_end_tag_name))
            return p;
        if (escape == Escape::none && m_source.compare(p, 4, "<!--") == 0) {
            escape = Escape::escaped;
            // The dashes of "<!--" count, so "<!-->" ends the escape at once.
            dashes = 2;
            p += 4;
            continue;
        }
        if (escape == Escape::escaped && starts_with_ignoring_case(m_source, p + 1, "script") &&
            (p + 7 >= m_source.size() || is_html_space(m_source[p + 7]) || m_source[p + 7] == '/' ||
             m_source[p + 7] == '>')) {
            escape = Escape::double_escaped;
            p += 7;
            continue;
        }
        if (escape == Escape::double_escaped && is_end_tag_at(p, "script")) {
            escape = Escape::escaped;
            p += 8;
            continue;
        }
        ++p;
    }
    return m_source.size();
}

// The end is the first "</" that is the element's end tag, else the source's end; with an empty
// name the text runs to the end.
Token Tokenizer::raw_text()
{
    std::size_t start = m_pos;
    std::size_t end = m_source.size();
    if (m_model != ContentModel::plaintext && !m_end_tag_name.empty()) {
        std::size_t p = start;
        while (p < m_source.size()) {
            std::size_t hit = m_source.find("</", p);
            if (hit == npos)
                break;
            if (is_end_tag_at(hit, m_end_tag_name)) {
                end = hit;
                break;
            }
            p = hit + 2;
        }
        // A script that opens "<!--" before its end is read with the escapes.
        if (m_model == ContentModel::script_data) {
            std::size_t comment = m_source.find("<!--", start);
            if (comment != npos && comment < end)
                end = escaped_script_end(start);
        }
    }
    // Each set_content_model() call covers one raw read; plaintext stays raw to the end.
    if (m_model != ContentModel::plaintext)
        m_model = ContentModel::normal;
    if (end < m_source.size())
        m_raw_end = end;
    m_pos = end;
    // No empty text token is made: for "<script></script>" the end tag is read at once in normal
    // mode.
    if (end == start)
        return next();
    return make(TokenType::text, start, end);
}

}  // namespace platform::dhtml
