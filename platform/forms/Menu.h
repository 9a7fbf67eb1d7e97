#pragma once

#include "platform/forms/Control.h"

#include <optional>

namespace platform::forms {

// A menu item. Items without a parent are the menus of the window's menu bar; an
// item whose caption is "-" is a separator; an item with children is a submenu.
// The menu tree keeps the order in which the window declares its items.
//
//   Menu m1 { this, "m1" };            // "File"
//   Menu g76h { this, "g76h", &m1 };   // "New", Ctrl+N
class Menu : public Control {
public:
    Menu(Form* form, std::string name, Menu* parent = nullptr);

    Menu* parent() const { return m_parent; }
    // The items directly below this one, in declaration order.
    std::vector<Menu*> items() const;
    bool is_separator() const { return m_caption == "-"; }

    const std::string& Caption() const { return m_caption; }
    void set_Caption(std::string_view caption);
    bool Checked() const { return m_checked; }
    void set_Checked(bool on);
    const std::optional<KeyStroke>& Shortcut() const { return m_shortcut; }
    // "Ctrl+S", "F5", "Del", "Shift+F1"; "" for none. Error 380 for a text that
    // names no key.
    void set_Shortcut(std::string_view key);

    Value get(std::string_view property) const override;
    void set(std::string_view property, const Value& value) override;

protected:
    void reset() override;

private:
    Menu* m_parent;
    std::string m_caption;
    bool m_checked = false;
    std::optional<KeyStroke> m_shortcut;
};

}  // namespace platform::forms
