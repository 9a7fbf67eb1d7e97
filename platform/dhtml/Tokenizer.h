#pragma once

#include "platform/dhtml/TagNames.h"
#include "platform/dhtml/Token.h"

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
    bool m_foreign = false;
};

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
