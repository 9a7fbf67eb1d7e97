#pragma once

#include <span>
#include <string_view>

namespace editor {

// One item of the form-item box Combo1 (its index is its place in the table) with
// the fragment it inserts and the Insert > Form Items menu item that chooses it.
// The toggle combo's fragment is built from two prompted values instead.
struct FormItem {
    std::string_view text;
    std::string_view fragment;
    std::string_view menu_item;
};

inline constexpr std::string_view k_toggle_combo = "Toggle combo";

// The twelve form items, in the box's order.
std::span<const FormItem> form_item_table();

} // namespace editor
