#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::dhtml {

// A value put into a length-like style property: a whole number (pixels, or
// line-height's multiplier) or a text as the user typed it.
using StyleValue = std::variant<int, std::string>;

// The inline style of one element: the declarations of its style attribute.
//
// Reading keeps every declaration in order with its value as written (comments
// dropped, blanks around it trimmed); a malformed declaration is skipped up to the
// next ';' as browsers do, and of two declarations of one property the later wins
// (unless only the earlier is !important). cssText() writes the canonical form:
// property names in upper case, values as given, "; " between declarations and no
// final ';', such as "COLOR: red; BACKGROUND: url(x.gif)".
//
// The single properties read their own declaration, or the part of a shorthand
// written after it that sets them ("border: 1px solid red" gives the border colours
// "red"). A put checks its value and throws platform::Error 5 ("Invalid procedure
// call or argument") for a value it refuses, leaving the style as it was. An empty
// text removes the property. A whole number, or a number typed without unit, is a
// length in pixels ("5" is stored as "5px"), except for line-height, where a plain
// number is a multiplier. Every successful put, cssText included, calls the change
// callback afterwards.
class CssStyleDeclaration {
public:
    CssStyleDeclaration() = default;
    explicit CssStyleDeclaration(std::string_view css_text);

    std::string cssText() const;
    // The value of a property (lower case name) by its own declaration or a
    // shorthand after it; "" when none sets it.
    std::string getPropertyValue(std::string_view name) const { return value_of(name); }
    void set_cssText(std::string_view css_text);

    // "normal", a number, a non-negative length or percentage.
    std::string lineHeight() const;
    void set_lineHeight(const StyleValue& value);
    // "normal" or a length, negative ones included.
    std::string wordSpacing() const;
    void set_wordSpacing(const StyleValue& value);
    std::string letterSpacing() const;
    void set_letterSpacing(const StyleValue& value);

    // Whether text-decoration holds overline / line-through; a put adds or removes
    // just that keyword and keeps the others.
    bool textDecorationOverline() const;
    void set_textDecorationOverline(bool on);
    bool textDecorationLineThrough() const;
    void set_textDecorationLineThrough(bool on);

    // A CSS colour.
    std::string borderLeftColor() const;
    void set_borderLeftColor(std::string_view colour);
    std::string borderRightColor() const;
    void set_borderRightColor(std::string_view colour);
    std::string borderBottomColor() const;
    void set_borderBottomColor(std::string_view colour);
    std::string borderTopColor() const;
    void set_borderTopColor(std::string_view colour);

    // "thin", "medium", "thick" or a length that is not negative.
    std::string borderLeftWidth() const;
    void set_borderLeftWidth(const StyleValue& value);
    std::string borderRightWidth() const;
    void set_borderRightWidth(const StyleValue& value);
    std::string borderBottomWidth() const;
    void set_borderBottomWidth(const StyleValue& value);
    std::string borderTopWidth() const;
    void set_borderTopWidth(const StyleValue& value);

    // Called after every successful put, so the owner can write its style attribute back.
    void set_on_change(std::function<void()> callback);

private:
    struct Declaration {
        std::string name; // lower case, except custom properties ("--name"), kept as written
        std::string value;
        bool important = false;
    };

    // The value name has by the last of its own declaration and the shorthands that
    // also set it, "" when none of them is there.
    std::string value_of(std::string_view name) const;
    // Sets name to value (removes it when value is empty) and reports the change.
    void put(std::string_view name, std::string value);
    void put_decoration(std::string_view keyword, bool on);
    bool has_decoration(std::string_view keyword) const;

    std::vector<Declaration> m_declarations;
    std::function<void()> m_on_change;
};

} // namespace platform::dhtml
