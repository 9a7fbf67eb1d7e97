/*
 * Implements a single-selection list over an ItemList. m_list_index stays either -1 or a valid
 * item index as items are added, removed or cleared. Selection moves through set_ListIndex, which
 * raises Click only on a real change; choose and the arrow keys both go through it.
 */
#include "platform/forms/ListBox.h"

#include "platform/error/Error.h"
#include "platform/forms/ListMethods.h"
#include "platform/forms/Members.h"

#include <algorithm>

namespace platform::forms {

void ListBox::reset()
{
    Control::reset();
    set_BackColor(white);
    m_list_index = -1;
    m_items.clear();
}

std::string ListBox::Text() const
{
    return m_list_index >= 0 ? m_items.at(m_list_index) : std::string();
}

void ListBox::set_ListIndex(int index)
{
    if (index < -1 || index >= m_items.count())
        throw Error(error_number::invalid_property);
    // Setting the current index again returns early with no Click, so Up at the top or Down at the
    // bottom in key_pressed stays silent.
    if (index == m_list_index)
        return;
    m_list_index = index;
    changed(Aspect::selection);
    raise(Click);
}

void ListBox::set_List(int index, std::string_view text)
{
    m_items.set(index, text);
    changed(Aspect::list);
}

void ListBox::add_item(std::string_view text, int index)
{
    m_items.add(text, index);
    // Keeps the same item selected: with item 2 selected, inserting at 1 moves the selection to 3,
    // while appending with -1 leaves it alone.
    if (index >= 0 && index <= m_list_index)
        ++m_list_index;
    changed(Aspect::list);
}

void ListBox::remove_item(int index)
{
    m_items.remove(index);
    // Removing the selected item clears the selection without raising Click. Removing an earlier
    // one, say 1 while 3 is selected, shifts the selection to 2.
    if (index == m_list_index)
        m_list_index = -1;
    else if (index < m_list_index)
        --m_list_index;
    changed(Aspect::list);
}

void ListBox::clear()
{
    m_items.clear();
    m_list_index = -1;
    changed(Aspect::list);
}

bool ListBox::choose(std::string_view item)
{
    int index = m_items.find(item);
    if (index < 0)
        return false;
    // set_ListIndex skips an unchanged index, so Click is raised here directly when the chosen
    // item is already selected.
    if (index == m_list_index)
        raise(Click);
    else
        set_ListIndex(index);
    return true;
}

void ListBox::key_pressed(KeyStroke stroke)
{
    int last = m_items.count() - 1;
    if (last < 0)
        return;
    switch (stroke.key) {
    case key::Down:
        set_ListIndex(std::min(m_list_index + 1, last));
        break;
    case key::Up:
        // From no selection, Down and Up both select item 0, since -1 + 1 and max(-2, 0) are both
        // 0.
        set_ListIndex(std::max(m_list_index - 1, 0));
        break;
    case key::Home:
        set_ListIndex(0);
        break;
    case key::End:
        set_ListIndex(last);
        break;
    default:
        break;
    }
}

namespace {

constexpr Property<ListBox> k_properties[] = {
    { "Text", read<&ListBox::Text> },
    { "ListIndex", read<&ListBox::ListIndex>, write<&ListBox::set_ListIndex> },
    { "ListCount", read<&ListBox::ListCount> },
};

}  // namespace

Value ListBox::get(std::string_view property) const
{
    if (auto value = get_property(k_properties, *this, property))
        return *value;
    if (auto index = indexed_member(property, "List"))
        return m_items.at(*index);
    return Control::get(property);
}

void ListBox::set(std::string_view property, const Value& value)
{
    if (set_property(k_properties, *this, property, value))
        return;
    if (auto index = indexed_member(property, "List"))
        return set_List(*index, value.to_string());
    Control::set(property, value);
}

Value ListBox::call(std::string_view method, const std::vector<Value>& args)
{
    if (auto result = call_list_method(*this, method, args))
        return *result;
    return Control::call(method, args);
}

}  // namespace platform::forms
