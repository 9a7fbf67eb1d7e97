#include "platform/dhtml/Text.h"

#include "platform/dhtml/CharacterReferences.h"
#include "platform/dhtml/Document.h"
#include "platform/dhtml/Element.h"
#include "platform/dhtml/Tokenizer.h"

#include <algorithm>

namespace platform::dhtml {

std::string_view Text::raw() const
{
    return ownerDocument().text_of(source());
}

bool Text::is_raw() const
{
    const Element* parent = parentElement();
    ContentModel model = parent ? parent->content_model() : ContentModel::normal;
    return model == ContentModel::rawtext || model == ContentModel::script_data || model == ContentModel::plaintext;
}

std::size_t Text::open_tail() const
{
    std::string_view text = raw();
    if (is_raw())
        return std::string_view::npos;
    if (text.starts_with("<![CDATA["))
        return text.ends_with("]]>") ? std::string_view::npos : 0;
    std::size_t tail = std::string_view::npos;
    // "&", "&#", "&am", "&#16": more letters or digits would change the reference.
    std::size_t ampersand = text.rfind('&');
    if (ampersand != std::string_view::npos &&
        text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#", ampersand + 1) ==
            std::string_view::npos)
        tail = ampersand;
    // "<" at the end, or a tag cut off by the end of the source ("<a href=").
    const Element* parent = parentElement();
    bool markup = !parent || parent->content_model() == ContentModel::normal;
    for (std::size_t open = text.find('<'); markup && open != std::string_view::npos; open = text.find('<', open + 1)) {
        char next = open + 1 < text.size() ? text[open + 1] : '\0';
        if (open + 1 == text.size() || is_ascii_alpha(next) || next == '/' || next == '!' || next == '?') {
            tail = std::min(tail, open);
            break;
        }
    }
    return tail;
}

bool Text::has_characters() const
{
    // Every reference decodes to a character: only an empty text, or an
    // empty CDATA section where the text is markup, holds none.
    std::string_view text = raw();
    if (text.empty())
        return false;
    return is_raw() || (text != "<![CDATA[" && text != "<![CDATA[]]>");
}

std::string Text::data() const
{
    std::string_view text = raw();
    if (is_raw())
        return with_nulls_replaced(std::string(text));
    if (text.starts_with("<![CDATA["))
        return std::string(text.substr(9, text.ends_with("]]>") ? text.size() - 12 : text.size() - 9));
    std::string decoded = decode_references(text, ReferenceContext::text);
    const Element* parent = parentElement();
    if (parent && parent->content_model() == ContentModel::rcdata)
        return with_nulls_replaced(std::move(decoded));
    return decoded;
}

}  // namespace platform::dhtml
