#pragma once

#include <span>
#include <string_view>

namespace editor {

// One item of the main window's menu bar: level 0 is a menu of the bar, 1 an
// item of it, 2 an item of the submenu above it. A caption "-" is a separator.
struct MenuEntry {
    int level;
    std::string_view name;
    std::string_view caption;
    std::string_view shortcut; // as Menu::set_Shortcut reads it; "" for none
};

// The eight menus with every item, in menu-bar order.
std::span<const MenuEntry> menu_table();

} // namespace editor
