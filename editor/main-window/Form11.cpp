#include "editor/main-window/Form11.h"

#include "editor/main-window/Form1.h"
#include "editor/main-window/TagPopup.h"
#include "platform/forms/ErrorMode.h"
#include "platform/text/Utf8.h"

namespace editor {

Form11::Form11()
    : Form("Form11")
{
    on(Load, &Form11::Form_Load);
    on(Deactivate, &Form11::Form_Deactivate);
    on(List1.DblClick, &Form11::List1_DblClick);
    on(List1.KeyPress, &Form11::List1_KeyPress);
}

void Form11::design()
{
    set_BorderStyle(Border::none);
    set_MinButton(false);
    set_MaxButton(false);
    set_ShowInTaskbar(false);
    set_StartUpPosition(StartPosition::manual);
    set_Width(4710);
    set_Height(2190);
    TextFont font;
    font.Name = "Tahoma";
    font.Size = 9.75;
    set_Font(font);
    List1.move(0, 0, 4695, 2190);
    List1.set_Font(font);
    for (std::string_view tag : closing_tags())
        List1.add_item(tag);
}

void Form11::Form_Load()
{
    place_over_code_view(*this);
}

void Form11::Form_Deactivate()
{
    unload();
}

// The whole closing tag; the caret then goes where setc puts it.
void Form11::insert_chosen_tag()
{
    Form1& main = form<Form1>();
    skip([&] { main.Text4.set_SelText(List1.Text()); });
    skip([&] { main.push_code_view(); });
    skip([&] { setc(); });
}

void Form11::setc()
{
    TextBox& code_view = form<Form1>().Text4;
    int length = static_cast<int>(platform::text::char_count(code_view.Text()));
    int tag_length = static_cast<int>(platform::text::char_count(List1.Text()));
    code_view.set_SelStart(length - tag_length);
}

void Form11::List1_DblClick()
{
    insert_chosen_tag();
    unload();
}

// Space and Enter choose, Escape only closes, Backspace deletes the character
// before the code view's caret, any other character goes into the code view.
void Form11::List1_KeyPress(int& KeyAscii)
{
    TextBox& code_view = form<Form1>().Text4;
    if (KeyAscii == key::Space || KeyAscii == key::Enter) {
        insert_chosen_tag();
    } else {
        pass_key_to_code_view(code_view, KeyAscii);
    }
    unload();
}

} // namespace editor
