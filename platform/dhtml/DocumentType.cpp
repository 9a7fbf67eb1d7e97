/*
 * Reads the parts of a doctype token from its source text on every request. The name is
 * lower-cased, followed by either a PUBLIC identifier with an optional system identifier, or a
 * SYSTEM identifier alone. DocumentType keeps no parsed state: each accessor re-reads the node's
 * span through its owner document and takes one field of the result.
 */
#include "platform/dhtml/DocumentType.h"

#include "platform/dhtml/CharacterReferences.h"
#include "platform/dhtml/Document.h"
#include "platform/dhtml/TagAttributes.h"
#include "platform/dhtml/Tokenizer.h"
#include "platform/text/AsciiCase.h"

namespace platform::dhtml {

namespace {

// Reads a quoted identifier at p; stops at ">" as browsers do.
bool read_quoted(std::string_view text, std::size_t& p, std::string& out)
{
    while (p < text.size() && is_html_space(text[p]))
        ++p;
    // With no quote after the keyword, the identifier counts as absent, and p is left after the
    // blanks.
    if (p >= text.size() || (text[p] != '"' && text[p] != '\''))
        return false;
    char quote = text[p++];
    // An unterminated identifier ends at '>' or at the end of the text, and it still counts as
    // present: 'PUBLIC "abc' gives "abc" and true.
    while (p < text.size() && text[p] != quote && text[p] != '>')
        out.push_back(text[p++]);
    if (p < text.size() && text[p] == quote)
        ++p;
    return true;
}

}  // namespace

DoctypeParts DocumentType::parts() const
{
    return doctype_parts(ownerDocument().text_of(source()));
}

DoctypeParts doctype_parts(std::string_view text)
{
    DoctypeParts parts;
    // Precondition: the token begins with these nine bytes, in any letter case.
    text.remove_prefix(9);  // "<!DOCTYPE"
    if (text.ends_with('>'))
        text.remove_suffix(1);
    std::size_t p = 0;
    while (p < text.size() && is_html_space(text[p]))
        ++p;
    while (p < text.size() && !is_html_space(text[p])) {
        char c = text[p++];
        // Only ASCII A-Z are lowered (by adding 32), so "<!DOCTYPE HTML>" gives "html" and other
        // bytes pass unchanged.
        parts.name.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
    }
    while (p < text.size() && is_html_space(text[p]))
        ++p;
    // substr clamps at the end of the text, so a tail shorter than six bytes simply fails both
    // comparisons.
    std::string_view keyword = text.substr(p, 6);
    if (text::equal_ignoring_ascii_case(keyword, "public")) {
        p += 6;
        parts.has_public = read_quoted(text, p, parts.public_id);
        // A system identifier is looked for only after a quoted public one.
        if (parts.has_public)
            parts.has_system = read_quoted(text, p, parts.system_id);
    } else if (text::equal_ignoring_ascii_case(keyword, "system")) {
        p += 6;
        parts.has_system = read_quoted(text, p, parts.system_id);
    }
    parts.name = with_nulls_replaced(std::move(parts.name));
    parts.public_id = with_nulls_replaced(std::move(parts.public_id));
    parts.system_id = with_nulls_replaced(std::move(parts.system_id));
    return parts;
}

std::string DocumentType::name() const
{
    return parts().name;
}

std::string DocumentType::publicId() const
{
    return parts().public_id;
}

std::string DocumentType::systemId() const
{
    return parts().system_id;
}

bool DocumentType::has_public_id() const
{
    return parts().has_public;
}

bool DocumentType::has_system_id() const
{
    return parts().has_system;
}

}  // namespace platform::dhtml
