/*
 * Builds the opening-tag popup, a borderless list of opening_tags that is placed over the code
 * view on load and unloaded when it loses focus. A double-click, Space or Enter passes the chosen
 * item through tag_name into Form1's Text4 and then pushes the code view. Any other key is handed
 * to the code view, and every key press ends the popup.
 */
#include "editor/main-window/Form5.h"

#include "editor/main-window/Form1.h"
#include "editor/main-window/TagPopup.h"
#include "platform/forms/ErrorMode.h"

namespace editor {

Form5::Form5()
    : Form("Form5")
{
    on(Load, &Form5::Form_Load);
    on(Deactivate, &Form5::Form_Deactivate);
    on(List1.DblClick, &Form5::List1_DblClick);
    on(List1.KeyPress, &Form5::List1_KeyPress);
    on(List1.MouseMove, &Form5::List1_MouseMove);
}

void Form5::design()
{
    set_BorderStyle(Border::none);
    set_ShowInTaskbar(false);
    set_StartUpPosition(StartPosition::manual);
    set_Width(4695);
    set_Height(2190);
    List1.move(0, 0, 4695, 2190);
    TextFont font;
    font.Name = "Tahoma";
    font.Size = 9.75;
    List1.set_Font(font);
    for (std::string_view tag : opening_tags())
        List1.add_item(tag);
}

void Form5::Form_Load()
{
    place_over_code_view(*this);
}

void Form5::Form_Deactivate()
{
    unload();
}

// The tag's name without "<" and ">".
void Form5::insert_chosen_tag()
{
    Form1& main = form<Form1>();
    // Each step is skipped on its own, so a failed insert still lets the code view be pushed.
    skip([&] { main.Text4.set_SelText(tag_name(List1.Text())); });
    skip([&] { main.push_code_view(); });
}

void Form5::List1_DblClick()
{
    insert_chosen_tag();
    unload();
}

// Space and Enter choose, Escape only closes, Backspace deletes the character
// before the code view's caret, any other character goes into the code view.
void Form5::List1_KeyPress(int& KeyAscii)
{
    TextBox& code_view = form<Form1>().Text4;
    if (KeyAscii == key::Space || KeyAscii == key::Enter) {
        insert_chosen_tag();
    } else {
        pass_key_to_code_view(code_view, KeyAscii);
    }
    // Reached from both branches, so any key press closes the popup, including one that only went
    // to the code view.
    unload();
}

void Form5::List1_MouseMove(int, int, double, double)
{
    // With no item selected there is no text to describe, so the tooltip stays as it was.
    if (List1.ListIndex() == -1)
        return;
    skip([&] {
        std::string item = List1.Text();
        // The tooltip shows the item twice, once through tag_name and once as listed.
        List1.set_ToolTipText("Tag Name : " + tag_name(item) + " Tag : " + item);
    });
}

} // namespace editor
