#include "editor/dialogs/Form12.h"

#include "editor/main-window/ActiveElement.h"
#include "editor/main-window/Form1.h"
#include "editor/main-window/PageTexts.h"
#include "platform/dhtml/PageEncoding.h"
#include "platform/files/FileContent.h"
#include "platform/files/FileOperations.h"
#include "platform/forms/ErrorMode.h"
#include "platform/text/Formats.h"
#include "platform/text/Utf8.h"

namespace editor {

namespace {

constexpr Color k_value_colour = rgb(0, 0, 255);
constexpr Color k_note_colour = rgb(0, 128, 0);
constexpr int k_ticks_shown = 5;

// A character count as kilobytes, "0.##".
std::string kilobytes(double count)
{
    return platform::text::format_two_decimals(count / 1024) + " KB";
}

} // namespace

Form12::Form12()
    : Form("Form12")
{
    on(Load, &Form12::Form_Load);
    on(Unload, &Form12::Form_Unload);
    on(Timer1.Tick, &Form12::Timer1_Timer);
}

void Form12::design()
{
    set_Caption("  Compiling Document [ Code ]");
    set_BorderStyle(Border::fixed_single);
    set_ControlBox(false);
    set_MinButton(false);
    set_MaxButton(false);
    set_ShowInTaskbar(false);
    set_StartUpPosition(StartPosition::center_screen);
    set_Width(4695);
    set_Height(2160);
    Timer1.set_Interval(250);
    Timer1.set_Enabled(false);
    Text1.set_Visible(false);
    Text1.set_Text(k_generator_meta_tag);
    Text4.set_Visible(false);
    Text4.set_Text(k_page_stamp);
    Frame1.move(120, 0, 4335, 1695);

    struct Place {
        Label& label;
        std::string_view text;
        int left;
        int top;
        int width;
        bool value;
    };
    const Place places[] = {
        { Label2, "Reading # Charaters..", 120, 180, 4095, true },
        { Label3, "Reading # Code Charaters..", 120, 420, 4095, true },
        { Label13, "Size on disk :", 120, 660, 1935, false },
        { Label8, "## KB", 2160, 660, 2055, true },
        { Label11, "Document CharSize :", 120, 900, 1935, false },
        { Label12, "## KB", 2160, 900, 2055, true },
        { Label9, "Source size :", 120, 1140, 1935, false },
        { Label10, "## KB", 2160, 1140, 2055, true },
        { Label7, "Executing Default Browser", 120, 1380, 4095, false },
    };
    for (const Place& place : places) {
        place.label.move(place.left, place.top, place.width, 240);
        place.label.set_Caption(place.text);
        if (place.value)
            place.label.set_ForeColor(k_value_colour);
    }
    TextFont bold;
    bold.Bold = true;
    Label7.set_Font(bold);
    Label7.set_ForeColor(k_note_colour);
}

void Form12::Form_Load()
{
    Form1& main = form<Form1>();
    auto& view = main.DHTMLEdit1;
    using platform::text::char_count;
    // How many characters the page's text and its code hold.
    skip([&] {
        Label2.set_Caption("Reading " + std::to_string(char_count(active_element(view).innerText())) + " Charaters..");
    });
    skip([&] {
        Label3.set_Caption("Reading " + std::to_string(char_count(view.DocumentHTML())) + " Code Charaters..");
    });
    // The size of the saved file on disk.
    skip([&] { Label8.set_Caption(kilobytes(static_cast<double>(platform::files::file_length(main.c.FileName())))); });
    skip([&] {
        if (main.c.FileName().empty())
            Label8.set_Caption("Not saved");
    });
    // The sizes of the code and of the text.
    skip([&] { Label10.set_Caption(kilobytes(static_cast<double>(char_count(view.DocumentHTML())))); });
    skip([&] { Label12.set_Caption(kilobytes(static_cast<double>(char_count(active_element(view).innerText())))); });
    // The preview file: the page with the stamp in the generator meta tag's
    // place, whether or not the page holds the stamp already.
    skip([&] { saveT.set_Text(view.DocumentHTML()); });
    skip([&] {
        saveT.Find(Text1.Text(), 1);
        if (!saveT.SelText().empty())
            saveT.set_SelText(Text4.Text());
    });
    // Written in the page's own encoding, as its save writes it.
    skip([&] {
        platform::files::save_file(k_preview_file, platform::dhtml::encode_page(saveT.Text(), view.DOM().encoding()));
    });
    // Showing the file makes it the design view's document, read afresh; it
    // stays the page it was: changed or not, unsaved or not, in its encoding, so
    // the save questions still guard it and its save writes it as before.
    const bool changed = view.IsDirty();
    const bool unsaved = view.DOM().unsaved();
    const platform::dhtml::PageEncoding encoding = view.DOM().encoding();
    skip([&] { main.navigate_design_view(k_preview_file); });
    view.DOM().set_dirty(changed);
    view.DOM().set_unsaved(unsaved);
    view.DOM().set_encoding(encoding);
    // The window closes itself after a few ticks.
    skip([&] { Timer1.set_Enabled(true); });
}

void Form12::Form_Unload(bool&)
{
    form<Form1>().set_Enabled(true);
}

void Form12::Timer1_Timer()
{
    skip([&] {
        ++ticks;
        if (ticks >= k_ticks_shown) {
            Timer1.set_Enabled(false);
            ticks = 0;
            unload();
        }
    });
}

} // namespace editor
