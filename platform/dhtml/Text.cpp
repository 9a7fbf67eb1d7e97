#include "platform/dhtml/Text.h"

#include "platform/dhtml/CharacterReferences.h"
#include "platform/dhtml/Document.h"
#include "platform/dhtml/Element.h"

namespace platform::dhtml {

std::string_view Text::raw() const
{
    return ownerDocument().text_of(source());
}

bool Text::is_raw() const
{
    const Element* parent = parentElement();
    return parent && is_raw_text(parent->tag());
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
    if (parent && content_model(parent->tag()) == ContentModel::rcdata)
        return with_nulls_replaced(std::move(decoded));
    return decoded;
}

}  // namespace platform::dhtml
