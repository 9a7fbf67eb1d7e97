/*
 * Keeps a menu item's caption, check mark and optional shortcut, and exposes them by name to the
 * reflective interface. Each setter stores the new value first and then calls changed with the
 * matching Aspect, so the peer reads the new state from the model. get and set try this file's
 * property table and pass any other name on to Control. items finds the children by scanning the
 * form's controls.
 */
#include "platform/forms/Menu.h"

#include "platform/error/Error.h"
#include "platform/forms/Form.h"
#include "platform/forms/Members.h"

namespace platform::forms {

Menu::Menu(Form* form, std::string name, Menu* parent)
    : Control(form, std::move(name), parent)
    , m_parent(parent)
{
}

std::vector<Menu*> Menu::items() const
{
    std::vector<Menu*> children;
    // The children keep the order form().controls() gives them, and every control of the form is
    // checked against this item.
    for (Control* control : form().controls()) {
        auto* menu = dynamic_cast<Menu*>(control);
        if (menu && menu->parent() == this)
            children.push_back(menu);
    }
    return children;
}

void Menu::reset()
{
    Control::reset();
    m_caption.clear();
    m_checked = false;
    m_shortcut.reset();
}

void Menu::set_Caption(std::string_view caption)
{
    m_caption = caption;
    changed(Aspect::caption);
}

void Menu::set_Checked(bool on)
{
    m_checked = on;
    changed(Aspect::checked);
}

void Menu::set_Shortcut(std::string_view key)
{
    // Empty text clears the shortcut. Text that parse_key cannot read throws before anything is
    // stored, so the old shortcut stays and no change is reported.
    if (key.empty()) {
        m_shortcut.reset();
    } else {
        auto stroke = parse_key(key);
        if (!stroke)
            throw Error(error_number::invalid_property);
        m_shortcut = stroke;
    }
    changed(Aspect::shortcut);
}

namespace {

// Shortcut reads as its key text, or "" when there is none; it has no setter entry.
constexpr Property<Menu> k_properties[] = {
    { "Caption", read<&Menu::Caption>, write<&Menu::set_Caption> },
    { "Checked", read<&Menu::Checked>, write<&Menu::set_Checked> },
    { "Shortcut", [](const Menu& menu) -> Value { return menu.Shortcut() ? key_text(*menu.Shortcut()) : std::string(); } },
};

}  // namespace

Value Menu::get(std::string_view property) const
{
    if (auto value = get_property(k_properties, *this, property))
        return *value;
    return Control::get(property);
}

void Menu::set(std::string_view property, const Value& value)
{
    if (!set_property(k_properties, *this, property, value))
        Control::set(property, value);
}

}  // namespace platform::forms
