#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/Value.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

// The tables of the reflective interface (Control::get, set and call): each kind
// of window or control lists its own properties and methods, one entry each, and
// passes the names it does not list to its base.
//
//   constexpr Property<TextBox> k_properties[] = {
//       { "Text", read<&TextBox::Text>, write<&TextBox::set_Text> },
//       { "MultiLine", read<&TextBox::MultiLine> },                    // read-only
//   };
namespace platform::forms {

template<class Owner>
struct Property {
    std::string_view name;
    Value (*get)(const Owner&);
    // None: the property is read-only.
    void (*set)(Owner&, const Value&) = nullptr;
};

template<class Owner>
struct Method {
    std::string_view name;
    // How many arguments it takes.
    std::size_t arguments;
    // The result; empty for a method that gives none.
    Value (*run)(Owner&, const std::vector<Value>&);
};

namespace members {

template<class Setter>
struct SetterOf;
template<class Class, class Argument>
struct SetterOf<void (Class::*)(Argument)> {
    using argument = std::remove_cvref_t<Argument>;
};

// A property value as the script driver sees it: enumerations as their numbers.
template<class T>
Value to_value(const T& value)
{
    if constexpr (std::is_enum_v<T>)
        return static_cast<int>(value);
    else
        return Value(value);
}

// A value given to a setter taking T, or stored in a field of type T. Text comes
// as a string the setter's view may point into for the length of the call.
template<class T>
auto from_value(const Value& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return value.to_bool();
    else if constexpr (std::is_same_v<T, long>)
        return static_cast<long>(value.to_number());
    else if constexpr (std::is_integral_v<T>)
        return static_cast<T>(value.to_int());
    else if constexpr (std::is_same_v<T, double>)
        return value.to_number();
    else
        return value.to_string();
}

}  // namespace members

// A property read through its accessor, or a field of a plain record:
// read<&TextBox::Text>, read<&CoolBand::Width>.
template<auto member, class Owner>
Value read(const Owner& owner)
{
    if constexpr (std::is_member_function_pointer_v<decltype(member)>)
        return members::to_value((owner.*member)());
    else
        return members::to_value(owner.*member);
}

// A property written through its accessor, or a field of a window's own:
// write<&TextBox::set_Text>, write<&Form1::pos>.
template<auto member, class Owner>
void write(Owner& owner, const Value& value)
{
    if constexpr (std::is_member_function_pointer_v<decltype(member)>)
        (owner.*member)(members::from_value<typename members::SetterOf<decltype(member)>::argument>(value));
    else
        owner.*member = members::from_value<std::remove_cvref_t<decltype(owner.*member)>>(value);
}

// A method that takes no arguments and gives nothing, run through its member:
// invoke<&Form::hide>.
template<auto method, class Owner>
Value invoke(Owner& owner, const std::vector<Value>&)
{
    (owner.*method)();
    return {};
}

// The entry of that name (ignoring ASCII letter case), or null.
template<class Entry, std::size_t N>
const Entry* find_member(const Entry (&table)[N], std::string_view name)
{
    for (const Entry& entry : table) {
        if (is_member(name, entry.name))
            return &entry;
    }
    return nullptr;
}

// The property's value; nothing when the table does not list it.
template<class Owner, std::size_t N>
std::optional<Value> get_property(const Property<Owner> (&table)[N], const Owner& owner, std::string_view name)
{
    if (const Property<Owner>* property = find_member(table, name))
        return property->get(owner);
    return std::nullopt;
}

// Writes the property; false when the table does not list it or lists it read-only.
template<class Owner, std::size_t N>
bool set_property(const Property<Owner> (&table)[N], Owner& owner, std::string_view name, const Value& value)
{
    const Property<Owner>* property = find_member(table, name);
    if (!property || !property->set)
        return false;
    property->set(owner, value);
    return true;
}

// Runs the method; nothing when the table lists none of that name taking that
// many arguments.
template<class Owner, std::size_t N>
std::optional<Value> call_method(const Method<Owner> (&table)[N], Owner& owner, std::string_view name,
    const std::vector<Value>& args)
{
    for (const Method<Owner>& method : table) {
        if (is_member(name, method.name) && args.size() == method.arguments)
            return method.run(owner, args);
    }
    return std::nullopt;
}

}  // namespace platform::forms
