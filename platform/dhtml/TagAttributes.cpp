/*
 * Splits a tag's raw text into attribute name and value views without copying or decoding them,
 * and looks attributes up by name ignoring ASCII case. The views point into tag_text, so they are
 * valid only while that text lives. Character references are decoded later, one attribute at a
 * time, by decoded_value.
 */
#include "platform/dhtml/TagAttributes.h"

#include "platform/dhtml/CharacterReferences.h"
#include "platform/dhtml/Tokenizer.h"
#include "platform/text/AsciiCase.h"

namespace platform::dhtml {

std::string RawAttribute::decoded_value() const
{
    return with_nulls_replaced(decode_references(value, ReferenceContext::attribute));
}

std::vector<RawAttribute> tag_attributes(std::string_view tag_text)
{
    std::vector<RawAttribute> attributes;
    tag_attributes(tag_text, attributes);
    return attributes;
}

void tag_attributes(std::string_view tag_text, std::vector<RawAttribute>& attributes)
{
    attributes.clear();
    const std::size_t n = tag_text.size();
    // Skip the "<" and, for an end tag, the "/", then the tag name, which ends at a space, "/" or
    // ">".
    std::size_t p = 1;
    if (p < n && tag_text[p] == '/')
        ++p;
    while (p < n && !is_html_space(tag_text[p]) && tag_text[p] != '/' && tag_text[p] != '>')
        ++p;
    while (true) {
        // Slashes between attributes are skipped like spaces, so "<br/>" gives no attribute and
        // "<a / b>" gives only b.
        while (p < n && (is_html_space(tag_text[p]) || tag_text[p] == '/'))
            ++p;
        if (p >= n || tag_text[p] == '>')
            return;
        RawAttribute attribute;
        // The name's first character is taken whatever it is, so "<a =x>" gives an attribute named
        // "=x" with no value.
        std::size_t name_begin = p++;
        while (p < n && !is_html_space(tag_text[p]) && tag_text[p] != '/' && tag_text[p] != '>' &&
               tag_text[p] != '=')
            ++p;
        attribute.name = tag_text.substr(name_begin, p - name_begin);
        std::size_t after_name = p;
        while (p < n && is_html_space(tag_text[p]))
            ++p;
        if (p < n && tag_text[p] == '=') {
            ++p;
            while (p < n && is_html_space(tag_text[p]))
                ++p;
            attribute.has_value = true;
            if (p < n && (tag_text[p] == '"' || tag_text[p] == '\'')) {
                char quote = tag_text[p];
                std::size_t close = tag_text.find(quote, p + 1);
                // An unclosed quote runs the value to the end of the text; p then passes n and the
                // next pass returns.
                if (close == std::string_view::npos)
                    close = n;
                attribute.value = tag_text.substr(p + 1, close - p - 1);
                p = close + 1;
            } else {
                std::size_t value_begin = p;
                while (p < n && !is_html_space(tag_text[p]) && tag_text[p] != '>')
                    ++p;
                attribute.value = tag_text.substr(value_begin, p - value_begin);
            }
        } else {
            // With no "=", the attribute has no value and scanning resumes right after its name.
            p = after_name;
        }
        attributes.push_back(attribute);
    }
}

const RawAttribute* find_attribute(const std::vector<RawAttribute>& attributes, std::string_view name)
{
    for (const RawAttribute& attribute : attributes)
        if (text::equal_ignoring_ascii_case(attribute.name, name))
            return &attribute;
    return nullptr;
}

}  // namespace platform::dhtml
