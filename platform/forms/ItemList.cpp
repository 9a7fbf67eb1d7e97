/*
 * Keeps a list's item texts in a vector and checks every index before use, throwing
 * platform::Error instead of reaching outside the vector.
 */
#include "platform/forms/ItemList.h"

#include "platform/error/Error.h"
#include "platform/text/Utf8.h"

namespace platform::forms {

void ItemList::add(std::string_view text, int index)
{
    // Insertion accepts -1 to count inclusive, so index count also appends; anything else is an
    // invalid call rather than an index error.
    if (index < -1 || index > count())
        throw Error(error_number::invalid_call);
    if (index == -1)
        m_items.emplace_back(text);
    else
        m_items.emplace(m_items.begin() + index, text);
}

void ItemList::remove(int index)
{
    if (index < 0 || index >= count())
        throw Error(error_number::invalid_array_index);
    m_items.erase(m_items.begin() + index);
}

const std::string& ItemList::at(int index) const
{
    if (index < 0 || index >= count())
        throw Error(error_number::invalid_array_index);
    return m_items[static_cast<std::size_t>(index)];
}

void ItemList::set(int index, std::string_view text)
{
    if (index < 0 || index >= count())
        throw Error(error_number::invalid_array_index);
    m_items[static_cast<std::size_t>(index)] = text;
}

// Two passes let an exact match win over an earlier case-insensitive one: for the items "abc" and
// "ABC", finding "ABC" gives 1, not 0.
int ItemList::find(std::string_view text) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_items[static_cast<std::size_t>(i)] == text)
            return i;
    }
    for (int i = 0; i < count(); ++i) {
        if (platform::text::equal_ignoring_case(m_items[static_cast<std::size_t>(i)], text))
            return i;
    }
    return -1;
}

}  // namespace platform::forms
