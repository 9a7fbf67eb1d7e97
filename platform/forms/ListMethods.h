#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/Members.h"
#include "platform/forms/Value.h"

#include <optional>
#include <string_view>
#include <vector>

namespace platform::forms {

namespace list_methods {

// AddItem text [index]: at the end without an index.
template<class ListControl>
Value add_item(ListControl& list, const std::vector<Value>& args)
{
    list.add_item(args[0].to_string(), args.size() == 2 ? args[1].to_int() : -1);
    return {};
}

template<class ListControl>
Value remove_item(ListControl& list, const std::vector<Value>& args)
{
    list.remove_item(args[0].to_int());
    return {};
}

template<class ListControl>
constexpr Method<ListControl> k_methods[] = {
    { "AddItem", 1, add_item<ListControl> },
    { "AddItem", 2, add_item<ListControl> },
    { "RemoveItem", 1, remove_item<ListControl> },
    { "Clear", 0, invoke<&ListControl::clear> },
};

}  // namespace list_methods

// The methods every list control offers to the script driver: AddItem text
// [index], RemoveItem index and Clear. Nothing when method is none of them.
template<class ListControl>
std::optional<Value> call_list_method(ListControl& list, std::string_view method, const std::vector<Value>& args)
{
    return call_method(list_methods::k_methods<ListControl>, list, method, args);
}

}  // namespace platform::forms
