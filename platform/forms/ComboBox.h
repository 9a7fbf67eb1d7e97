#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/ItemList.h"

namespace platform::forms {

enum class ComboStyle { dropdown_combo = 0, simple = 1, dropdown_list = 2 };

// A list with an edit field (dropdown_combo, simple) or a drop-down list that
// takes no typing (dropdown_list).
class ComboBox : public Control {
public:
    using Control::Control;

    ComboStyle Style() const { return m_style; }
    void set_Style(ComboStyle style);
    const std::string& Text() const { return m_text; }
    // Editable styles: the text (raising Change when it differs), and ListIndex
    // follows an item equal to it. dropdown_list: selects the item of that text;
    // error 383 when there is none.
    void set_Text(std::string_view text);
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

    Event<> Change;

    bool takes_focus() const override { return true; }
    bool choose(std::string_view item) override;
    void typed(int character) override;
    void key_pressed(KeyStroke stroke) override;
    Value get(std::string_view property) const override;
    void set(std::string_view property, const Value& value) override;
    Value call(std::string_view method, const std::vector<Value>& args) override;

protected:
    void reset() override;

private:
    void edit_text(std::string text);

    ComboStyle m_style = ComboStyle::dropdown_combo;
    std::string m_text;
    int m_list_index = -1;
    ItemList m_items;
};

}  // namespace platform::forms
