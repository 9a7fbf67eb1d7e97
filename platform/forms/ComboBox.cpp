/*
 * Models a combo box that keeps an ItemList, a current text and a selected index in step.
 * Selecting an index copies that item's text, and editing the text selects the first equal item if
 * there is one. Typing and set_Text in the editable styles go through edit_text, which raises
 * Change; index changes go through set_ListIndex, which raises Click. The dropdown_list style
 * ignores typing, and its Text can only be set to an existing item. Inserting or removing items
 * shifts the selected index so that it keeps pointing at the same item.
 */
#include "platform/forms/ComboBox.h"

#include "platform/error/Error.h"
#include "platform/forms/ListMethods.h"
#include "platform/forms/Members.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace platform::forms {

namespace {

// Error number thrown when a dropdown_list combo's Text is set to a string that no item has.
constexpr int text_read_only = 383;

}  // namespace

void ComboBox::reset()
{
    Control::reset();
    set_BackColor(white);
    m_style = ComboStyle::dropdown_combo;
    m_text.clear();
    // -1 means no item is selected.
    m_list_index = -1;
    m_items.clear();
}

void ComboBox::set_Style(ComboStyle style)
{
    m_style = style;
    changed(Aspect::style);
}

void ComboBox::set_Text(std::string_view text)
{
    if (m_style == ComboStyle::dropdown_list) {
        // If no item matches, the selection and text stay unchanged; otherwise set_ListIndex
        // copies the item's text and raises Click if the index moved.
        int index = m_items.find(text);
        if (index < 0)
            throw Error(text_read_only, "", "'Text' property is read-only");
        set_ListIndex(index);
        return;
    }
    edit_text(std::string(text));
}

void ComboBox::edit_text(std::string text)
{
    // Compared before the move. The peer is told about the text every time, but Change is raised
    // only for an actual difference.
    bool differs = text != m_text;
    m_text = std::move(text);
    m_list_index = -1;
    // The first equal item wins: with items "a", "b", "a" and text "a" the index becomes 0. With
    // no equal item the index stays -1.
    for (int i = 0; i < m_items.count(); ++i) {
        if (m_items.at(i) == m_text) {
            m_list_index = i;
            break;
        }
    }
    changed(Aspect::text);
    if (differs)
        raise(Change);
}

void ComboBox::set_ListIndex(int index)
{
    // -1 is allowed but the count itself is not: with 3 items, index 3 throws.
    if (index < -1 || index >= m_items.count())
        throw Error(error_number::invalid_property);
    bool differs = index != m_list_index;
    m_list_index = index;
    // Deselecting keeps the typed text in the editable styles but empties it for dropdown_list,
    // which can show only an item.
    if (index >= 0)
        m_text = m_items.at(index);
    else if (m_style == ComboStyle::dropdown_list)
        m_text.clear();
    // Both aspects are sent even when the index is unchanged, so the peer re-syncs; only Click
    // depends on a change.
    changed(Aspect::selection);
    changed(Aspect::text);
    if (differs)
        raise(Click);
}

void ComboBox::set_List(int index, std::string_view text)
{
    m_items.set(index, text);
    changed(Aspect::list);
}

void ComboBox::add_item(std::string_view text, int index)
{
    m_items.add(text, index);
    // An insertion at or before the selected slot shifts the selection: with 2 selected, inserting
    // at 1 makes it 3. Appending (-1) leaves it alone.
    if (index >= 0 && index <= m_list_index)
        ++m_list_index;
    changed(Aspect::list);
}

void ComboBox::remove_item(int index)
{
    m_items.remove(index);
    // Removing the selected item drops the selection. Removing one before it moves the index down
    // by one, so it still points at the same item.
    if (index == m_list_index) {
        m_list_index = -1;
        if (m_style == ComboStyle::dropdown_list)
            m_text.clear();
        changed(Aspect::text);
    } else if (index < m_list_index) {
        --m_list_index;
    }
    changed(Aspect::list);
}

void ComboBox::clear()
{
    m_items.clear();
    m_list_index = -1;
    m_text.clear();
    changed(Aspect::list);
    changed(Aspect::text);
}

bool ComboBox::choose(std::string_view item)
{
    int index = m_items.find(item);
    if (index < 0)
        return false;
    // set_ListIndex raises Click only when the index changes, so re-choosing the selected item
    // raises Click here instead. Each successful choose therefore gives exactly one Click.
    bool differs = index != m_list_index;
    set_ListIndex(index);
    if (!differs)
        raise(Click);
    return true;
}

void ComboBox::typed(int character)
{
    if (m_style == ComboStyle::dropdown_list)
        return;
    if (character == key::Backspace) {
        // Counts characters rather than bytes, so Backspace removes one whole UTF-8 character.
        std::size_t count = platform::text::char_count(m_text);
        if (count > 0)
            edit_text(std::string(platform::text::char_substr(m_text, 0, count - 1)));
        return;
    }
    // Control characters below 32 and DEL are ignored; anything else is appended as UTF-8.
    if (character < 32 || character == 127)
        return;
    std::string text = m_text;
    platform::text::append_utf8(text, static_cast<char32_t>(character));
    edit_text(std::move(text));
}

void ComboBox::key_pressed(KeyStroke stroke)
{
    // Down from -1 selects item 0 and stops at the last item. Up stops at item 0 and never
    // deselects.
    if (m_items.count() == 0)
        return;
    if (stroke.key == key::Down)
        set_ListIndex(std::min(m_list_index + 1, m_items.count() - 1));
    else if (stroke.key == key::Up && m_list_index > 0)
        set_ListIndex(m_list_index - 1);
}

namespace {

// ListCount and Style have no writer here, so setting them by name falls through to Control::set
// and throws.
constexpr Property<ComboBox> k_properties[] = {
    { "Text", read<&ComboBox::Text>, write<&ComboBox::set_Text> },
    { "ListIndex", read<&ComboBox::ListIndex>, write<&ComboBox::set_ListIndex> },
    { "ListCount", read<&ComboBox::ListCount> },
    { "Style", read<&ComboBox::Style> },
};

}  // namespace

Value ComboBox::get(std::string_view property) const
{
    if (auto value = get_property(k_properties, *this, property))
        return *value;
    // A name such as "List(2)" reads item 2 through indexed_member.
    if (auto index = indexed_member(property, "List"))
        return m_items.at(*index);
    return Control::get(property);
}

void ComboBox::set(std::string_view property, const Value& value)
{
    if (set_property(k_properties, *this, property, value))
        return;
    if (auto index = indexed_member(property, "List"))
        return set_List(*index, value.to_string());
    Control::set(property, value);
}

Value ComboBox::call(std::string_view method, const std::vector<Value>& args)
{
    // List methods handled by call_list_method are tried before Control's methods.
    if (auto result = call_list_method(*this, method, args))
        return *result;
    return Control::call(method, args);
}

}  // namespace platform::forms
