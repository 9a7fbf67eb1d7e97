#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/Value.h"

#include <optional>
#include <string_view>
#include <vector>

namespace platform::forms {

// The methods every list control offers to the script driver: AddItem text
// [index], RemoveItem index and Clear. Nothing when method is none of them.
template<class ListControl>
std::optional<Value> call_list_method(ListControl& list, std::string_view method, const std::vector<Value>& args)
{
    if (is_member(method, "AddItem") && (args.size() == 1 || args.size() == 2)) {
        list.add_item(args[0].to_string(), args.size() == 2 ? args[1].to_int() : -1);
        return Value {};
    }
    if (is_member(method, "RemoveItem") && args.size() == 1) {
        list.remove_item(args[0].to_int());
        return Value {};
    }
    if (is_member(method, "Clear") && args.empty()) {
        list.clear();
        return Value {};
    }
    return std::nullopt;
}

}  // namespace platform::forms
