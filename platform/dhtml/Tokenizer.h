#pragma once

#include "platform/dhtml/TagNames.h"
#include "platform/dhtml/Token.h"

#include <string>
#include <string_view>

namespace platform::dhtml {

// Splits HTML source into tokens as browsers read it, keeping every byte: the
// tokens of a source, joined, give the source back. Where a browser drops bytes
// (a tag cut off by the end of the text, "</>") the tokenizer keeps them as text
// or as a comment.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view source);

    Token next();

    // After a start tag whose content is not markup (script, style, title...):
    // the text up to the end tag named end_tag_name is one text token.
    void set_content_model(ContentModel model, std::string_view end_tag_name);
    // Inside svg and math "<![CDATA[" opens a section of text.
    void set_foreign(bool foreign) { m_foreign = foreign; }

    std::string_view source() const { return m_source; }

    // What ends a tag that the end of its source cut off: ">", or the open
    // quote and ">".
    static std::string tag_closer(std::string_view tag);
    // Whether the end tag named end_tag_name, written after text that is not
    // markup, ends it there (inside an escaped script it may not).
    static bool end_tag_ends(std::string_view text, ContentModel model, std::string_view end_tag_name);
    // Whether text that is not markup runs to its end as one text, ended by
    // nothing in it.
    static bool runs_to_end(std::string_view text, ContentModel model, std::string_view end_tag_name);

private:
    bool starts_markup(std::size_t pos) const;
    Token markup(std::size_t pos);
    Token text_until_markup(std::size_t pos);
    Token raw_text();
    bool is_end_tag_at(std::size_t pos, std::string_view name) const;
    std::size_t escaped_script_end(std::size_t pos) const;
    Token tag(std::size_t pos, bool end_tag);
    Token comment(std::size_t pos);
    Token bogus_comment(std::size_t pos, std::size_t data_start);
    Token until(TokenType type, std::size_t pos, std::string_view terminator);
    // Returns the position after the tag's ">" or npos when the text ends first.
    std::size_t scan_tag_end(std::size_t pos, bool& self_closing) const;

    std::string_view m_source;
    std::size_t m_pos = 0;
    ContentModel m_model = ContentModel::normal;
    std::string_view m_end_tag_name;
    // Where text that is not markup ended at its end tag.
    std::size_t m_raw_end = std::string_view::npos;
    bool m_foreign = false;
};

// U+FEFF in UTF-8. At the very start of a page it is a mark of the encoding,
// not text of the page.
inline constexpr std::string_view k_byte_order_mark = "\xEF\xBB\xBF";

// Characters as the tokenizer classes them.
inline bool is_html_space(char c)
{
    return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\f';
}

inline bool is_ascii_alpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace platform::dhtml
