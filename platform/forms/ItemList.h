#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::forms {

// The items of a list box or combo box, indexed from 0. Bad indexes throw
// platform::Error 5 (adding) or 381 "Invalid property array index".
class ItemList {
public:
    // index -1 appends.
    void add(std::string_view text, int index = -1);
    void remove(int index);
    void clear() { m_items.clear(); }
    const std::string& at(int index) const;
    void set(int index, std::string_view text);
    int count() const { return static_cast<int>(m_items.size()); }
    // The first item equal to text, else the first equal ignoring letter case, else -1.
    int find(std::string_view text) const;
    const std::vector<std::string>& items() const { return m_items; }

private:
    std::vector<std::string> m_items;
};

}  // namespace platform::forms
