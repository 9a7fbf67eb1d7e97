// The commands that add a fixed or prompted fragment to the end of the page:
// the HTML menu, scripts, comments, date and time, objects, the style-sheet link
// and the form items. Every fragment goes through append_html, whatever the caret
// or the selection.

#include "editor/main-window/Form1.h"
#include "editor/main-window/FormItemTable.h"
#include "editor/main-window/LastCharacters.h"
#include "platform/files/FileSearch.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/Services.h"
#include "platform/text/Formats.h"

namespace editor {

namespace {

// A menu item that appends its fragment and then refreshes the code view.
struct FixedFragment {
    std::string_view item;
    std::string_view fragment;
};

constexpr FixedFragment k_fixed_fragments[] = {
    // HTML menu
    { "jh", "<h1>Heading 1" },
    { "gj", "<h2>Heading 2" },
    { "ghj", "<h3>Heading 3" },
    { "gjk", "<h4>Heading 4" },
    { "d5685858", "<h5>Heading 5" },
    { "hjkhjk76", "<h6>Heading 6" },
    { "fhj576", "<p>Paragraph area" },
    { "dgh5", "<Address>Address area" },
    { "dfdf57", "<TT>Teletext area" },
    { "ghjy76", "<EM>Emphasis area" },
    { "dfgds", "<KBD>Keybord area" },
    { "ert643w5", "<PRE> Formated area" },
    { "cgdhy6e6", "<Cite> Citation area" },
    { "drtgwert54", "&copy;" },
    { "dtst654", "&trade;" },
    { "fghfdh", "&reg;" },
    // Insert > Script
    { "tretet", "<Script language=javascript>" },
    { "trete", "<Script language=VBscript>" },
};

constexpr char k_quote = '"';

} // namespace

void Form1::wire_html_insertion()
{
    // Every step is skipped silently when it fails.
    for (const FixedFragment& entry : k_fixed_fragments) {
        menu_item(entry.item).Click = [this, entry] {
            skip([&] { append_html(entry.fragment); });
            skip([&] { refresh_code_view(); });
        };
    }
    on(menu_item("er45").Click, &Form1::er45_Click);
    on(menu_item("ey346").Click, &Form1::ey346_Click);
    on(menu_item("ete45te64").Click, &Form1::ete45te64_Click);
    on(menu_item("edtyet5").Click, &Form1::edtyet5_Click);
    on(Combo1.Click, &Form1::Combo1_Click);
    for (std::size_t index = 0; index < form_item_table().size(); ++index) {
        menu_item(form_item_table()[index].menu_item).Click
            = [this, index] { form_item_menu_Click(static_cast<int>(index)); };
    }
    on(button("Command67").MouseDown, &Form1::Command67_MouseDown);
}

// Add Comment: the answer goes in as it is, an empty one too. Every step is
// skipped silently when it fails.
void Form1::er45_Click()
{
    std::string answer;
    skip([&] { answer = input_box("Input your comment to display in coding window.", "Add Comment"); });
    skip([&] { append_html("<!--" + answer + "-->"); });
}

// Date\Time: a blank, then the general date. Every step is skipped silently when
// it fails.
void Form1::ey346_Click()
{
    std::string now;
    skip([&] { now = platform::text::general_date_text(platform::text::local_now()); });
    skip([&] { append_html(" " + now); });
}

// Active-X > Add New: an object of the class id typed; nothing for an empty
// answer. No error handling.
void Form1::ete45te64_Click()
{
    std::string answer = input_box("Active-X's Class ID", "Brenix HTML Editor");
    if (answer.empty())
        return;
    append_html(std::string("<Object classid=") + k_quote + "clsid:" + answer + k_quote + "></object>");
}

// Attach Stylesheet: links the file chosen, or the one csl kept when the dialog
// was cancelled, when an existing plain file of that path has a name ending in
// "css" (exactly, in lower case). Every step is skipped silently when it fails.
void Form1::edtyet5_Click()
{
    skip([&] { csl.set_DialogTitle("Select stylesheet"); });
    skip([&] { csl.set_Filter("Style Sheets (*.css)|*.css"); });
    skip([&] { csl.show_open(); });
    std::string name;
    skip([&] { name = platform::files::find_file(csl.FileName()); });
    if (last_characters(name, 3) != "css")
        return;
    skip([&] {
        append_html(
            std::string(" <link rel=stylesheet type=text/css href=") + k_quote + csl.FileName() + k_quote + "> ");
    });
}

// The form-item box: a chosen item's fragment goes in; any choice, an item or
// none, refreshes the code view.
void Form1::Combo1_Click()
{
    const std::string text = Combo1.Text();
    for (const FormItem& item : form_item_table()) {
        if (item.text != text)
            continue;
        // From here every step is skipped silently when it fails.
        std::string fragment(item.fragment);
        if (item.text == k_toggle_combo) {
            std::string first;
            std::string second;
            skip([&] { first = input_box("Toggle Combo Selected Value 1", "Toggle Combo"); });
            skip([&] { second = input_box("Toggle Combo Value 2", "Toggle Combo"); });
            fragment = "<Select Name= Combo> <Option selected>" + first + "<Option>" + second;
        }
        skip([&] { append_html(fragment); });
        break;
    }
    refresh_code_view();
}

// Insert > Form Items: the box's selection passes through none, so the item goes
// in even when the box shows it already. No error handling.
void Form1::form_item_menu_Click(int index)
{
    Combo1.set_ListIndex(-1);
    Combo1.set_ListIndex(index);
}

// HTML Text: the left button's press pops the HTML menu up; it has no click.
void Form1::Command67_MouseDown(int Button, int, double, double)
{
    if (Button == mouse_button::left)
        popup_menu(menu_item("Menu"));
}

} // namespace editor
