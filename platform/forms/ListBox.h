#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/ItemList.h"

namespace platform::forms {

// A list with a single selection.
class ListBox : public Control {
public:
    using Control::Control;

    // The selected item's text, "" when nothing is selected.
    std::string Text() const;
    int ListIndex() const { return m_list_index; }
    // -1 selects nothing. Raises Click when the index changes. Error 380 outside.
    void set_ListIndex(int index);
    int ListCount() const { return m_items.count(); }
    const std::string& List(int index) const { return m_items.at(index); }
    void set_List(int index, std::string_view text);
    // index -1 appends.
    void add_item(std::string_view text, int index = -1);
    void remove_item(int index);
    void clear();

    bool takes_focus() const override { return true; }
    bool choose(std::string_view item) override;
    void key_pressed(KeyStroke stroke) override;
    Value get(std::string_view property) const override;
    void set(std::string_view property, const Value& value) override;
    Value call(std::string_view method, const std::vector<Value>& args) override;

protected:
    void reset() override;

private:
    int m_list_index = -1;
    ItemList m_items;
};

}  // namespace platform::forms
