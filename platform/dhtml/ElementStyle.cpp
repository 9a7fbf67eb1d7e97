/*
 * Ties a declaration to its element's style attribute, starting from the attribute's text (empty
 * when absent) and writing it back after each change.
 */
#include "platform/dhtml/ElementStyle.h"

#include "platform/dhtml/Element.h"

namespace platform::dhtml {

ElementStyle::ElementStyle(Element& element)
    : CssStyleDeclaration(element.attribute("style").value_or(std::string())), m_element(element)
{
    set_on_change([this] {
        std::string text = cssText();
        // Empty text removes the attribute rather than writing style="".
        if (text.empty())
            m_element.remove_attribute("style");
        else
            m_element.set_attribute("style", text);
    });
}

}  // namespace platform::dhtml
