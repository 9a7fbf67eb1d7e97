#pragma once

#include "platform/dhtml/style/CssStyleDeclaration.h"

namespace platform::dhtml {

class Element;

// An element's inline style (its style attribute), read afresh when asked for;
// every put writes the attribute back, which is a change of the document.
class ElementStyle final : public CssStyleDeclaration {
public:
    explicit ElementStyle(Element& element);
    ElementStyle(const ElementStyle&) = delete;
    ElementStyle& operator=(const ElementStyle&) = delete;

private:
    Element& m_element;
};

}  // namespace platform::dhtml
