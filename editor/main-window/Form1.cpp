/*
 * Builds and runs the main window. The constructor makes the toolbar buttons and menu items from
 * their tables, then wires every handler. design() sizes and places each control in twips, and
 * Form_Load runs its start-up steps, each in its own skip so that one failure does not stop the
 * rest, ending with the command-line document. Form_Resize and the three splitter handlers keep
 * the design view above the splitter and the code view below it. The splitter handlers share pos,
 * cl, blim and tlim.
 */
#include "editor/main-window/Form1.h"

#include "editor/main-window/FormItemTable.h"
#include "editor/main-window/MenuTable.h"
#include "editor/main-window/PageTexts.h"
#include "editor/main-window/ToolbarTable.h"
#include "platform/files/Attributes.h"
#include "platform/files/FileOperations.h"
#include "platform/files/FileSearch.h"
#include "platform/files/Folders.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/Members.h"
#include "platform/forms/Services.h"
#include "platform/text/Rounding.h"
#include "platform/text/Utf8.h"

#include <stdexcept>

namespace editor {

namespace {

// Painted at load behind the window, the cool bar and all four of its bands.
constexpr Color k_band_colour = rgb(240, 242, 244);
constexpr Color k_button_colour = 0xE0E0E0;
// Width and height of every toolbar button; design() also places each one at top 0 of its band.
constexpr int k_button_size = 495;

// The design view ends this far above the splitter after a load or a resize, and
// 6 twips further after a drag.
constexpr int k_design_view_gap = 2174;
constexpr int k_design_view_gap_after_drag = 2180;
// The code view ends this far above the window's bottom edge; for example, with Height 8970 and
// the splitter at 5970, the code view is 8970 - 5970 - 1080 = 1920 tall.
constexpr int k_code_view_bottom_margin = 1080;
// Taken off the window's width for both views, the splitter and the ghost bar; the cool bar uses
// 380 instead.
constexpr int k_side_margins = 360;

// Builds a new font on each call; design() gives it to the six controls of the box band.
TextFont tahoma_9()
{
    TextFont font;
    font.Name = "Tahoma";
    font.Size = 9;
    return font;
}

// The name after the last folder separator.
std::string file_name_of(std::string_view path)
{
    // For example, "C:\docs\a.htm" gives "a.htm", a path with no separator comes back whole, and a
    // path ending in a separator gives an empty name.
    std::size_t separator = path.find_last_of("\\/");
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

} // namespace

// The buttons and menus must exist before the wiring below, because button() and menu_item() find
// them by name and throw when nothing matches.
Form1::Form1()
    : Form("Form1")
{
    create_buttons();
    create_menus();

    on(Load, &Form1::Form_Load);
    on(Resize, &Form1::Form_Resize);
    on(Unload, &Form1::Form_Unload);
    on(Image1.MouseDown, &Form1::Image1_MouseDown);
    on(Image1.MouseMove, &Form1::Image1_MouseMove);
    on(Image1.MouseUp, &Form1::Image1_MouseUp);

    on(DHTMLEdit1.GotFocus, &Form1::DHTMLEdit1_GotFocus);
    on(DHTMLEdit1.DisplayChanged, &Form1::DHTMLEdit1_DisplayChanged);
    on(DHTMLEdit1.onclick, &Form1::DHTMLEdit1_onclick);
    on(DHTMLEdit1.ondblclick, &Form1::DHTMLEdit1_ondblclick);
    on(DHTMLEdit1.onkeyup, &Form1::DHTMLEdit1_onkeyup);
    on(DHTMLEdit1.ShowContextMenu, &Form1::DHTMLEdit1_ShowContextMenu);
    on(Text4.GotFocus, &Form1::Text4_GotFocus);
    on(Text4.Click, &Form1::Text4_Click);
    on(Text4.DblClick, &Form1::Text4_DblClick);
    on(Text4.KeyDown, &Form1::Text4_KeyDown);
    on(Text4.KeyPress, &Form1::Text4_KeyPress);
    on(Text4.KeyUp, &Form1::Text4_KeyUp);

    on(button("Command8").Click, &Form1::Command8_Click);
    on(button("Command9").Click, &Form1::Command9_Click);
    on(button("Command20").Click, &Form1::Command20_Click);
    on(button("Command21").Click, &Form1::Command21_Click);
    on(button("Command27").Click, &Form1::Command27_Click);
    on(Combo3.Click, &Form1::Combo3_Click);
    on(Combo4.Click, &Form1::Combo4_Click);
    on(menu_item("df5").Click, &Form1::df5_Click);
    on(menu_item("fh46").Click, &Form1::fh46_Click);
    on(menu_item("h5754").Click, &Form1::h5754_Click);
    on(menu_item("hf6r7").Click, &Form1::hf6r7_Click);
    on(menu_item("ryera6356").Click, &Form1::ryera6356_Click);
    on(menu_item("dgyet4wgf").Click, &Form1::dgyet4wgf_Click);
    on(DHTMLEdit1.DragDrop, &Form1::DHTMLEdit1_DragDrop);
    wire_design_view_commands();
    wire_menu_items();
    wire_html_insertion();
    wire_style_commands();
    wire_dialog_openers();
}

// Each toolbar row becomes one button, owned by m_buttons and parented to its band; any row other
// than first or second goes on Picture6.
void Form1::create_buttons()
{
    for (const ToolbarButton& entry : toolbar_table()) {
        PictureBox* row = entry.row == ButtonRow::first ? &Picture3
            : entry.row == ButtonRow::second            ? &Picture4
                                                        : &Picture6;
        m_buttons.push_back(std::make_unique<CommandButton>(this, std::string(entry.name), row));
    }
}

void Form1::create_menus()
{
    // parents[k] holds the item made last at level k. A level-0 item has no parent, and a level-n
    // item hangs under the latest level-(n-1) item. So the table must list a parent before its
    // children; levels 0, 1, 2, 1 put the third item under the second and the fourth under the
    // first.
    Menu* parents[3] = {};
    for (const MenuEntry& entry : menu_table()) {
        Menu* parent = entry.level == 0 ? nullptr : parents[entry.level - 1];
        m_menus.push_back(std::make_unique<Menu>(this, std::string(entry.name), parent));
        parents[entry.level] = m_menus.back().get();
    }
}

Menu& Form1::menu_item(std::string_view name) const
{
    // The dynamic_cast also rejects a control of another kind that has this name, so a wrong kind
    // throws out_of_range just as a missing name does.
    auto* item = dynamic_cast<Menu*>(find(name));
    if (!item)
        throw std::out_of_range("Form1 has no menu item " + std::string(name));
    return *item;
}

CommandButton& Form1::button(std::string_view name) const
{
    auto* found = dynamic_cast<CommandButton*>(find(name));
    if (!found)
        throw std::out_of_range("Form1 has no button " + std::string(name));
    return *found;
}

namespace {

// The window's public variables, as the script driver reads and writes them.
constexpr Property<Form1> k_variables[] = {
    { "pos", read<&Form1::pos>, write<&Form1::pos> },
    { "cl", read<&Form1::cl>, write<&Form1::cl> },
    { "blim", read<&Form1::blim>, write<&Form1::blim> },
    { "tlim", read<&Form1::tlim>, write<&Form1::tlim> },
    { "isfoc", read<&Form1::isfoc>, write<&Form1::isfoc> },
    { "e2", read<&Form1::e2>, write<&Form1::e2> },
};

} // namespace

// Names missing from k_variables fall through to the window's own properties.
Value Form1::get(std::string_view property) const
{
    if (auto value = get_property(k_variables, *this, property))
        return *value;
    return Form::get(property);
}

void Form1::set(std::string_view property, const Value& value)
{
    // set_property returns false for a name missing from the table, and Form::set then takes it.
    if (!set_property(k_variables, *this, property, value))
        Form::set(property, value);
}

void Form1::design()
{
    set_Caption(k_program_name);
    set_Width(13515);
    set_Height(8970);
    set_StartUpPosition(StartPosition::center_screen);

    CoolBar1.move(120, 120, 15135, 1920);
    CoolBar1.add_band({ &Picture3, 7095, false, 600 });
    CoolBar1.add_band({ &Picture4, 1815, true, 600 });
    CoolBar1.add_band({ &Picture5, 7650, true, 600 });
    CoolBar1.add_band({ &Picture6, 5175, false, 600 });
    Picture3.move(165, 30, 14880, 600);
    Picture4.move(165, 660, 14880, 600);
    Picture5.move(165, 1290, 7455, 600);
    Picture6.move(7845, 1290, 7200, 600);
    for (PictureBox* band : { &Picture3, &Picture4, &Picture5, &Picture6 })
        band->set_BorderStyle(0);

    // This relies on create_buttons having made one button for each row of the same table.
    for (const ToolbarButton& entry : toolbar_table()) {
        CommandButton& b = button(entry.name);
        // Every button sits at top 0 of its band at its table position; Form_Load moves each one
        // 40 twips lower.
        b.move(entry.left, 0, k_button_size, k_button_size);
        b.set_Style(1);
        b.set_BackColor(k_button_colour);
        b.set_ToolTipText(entry.tooltip);
        b.set_Picture(entry.picture);
    }

    for (Control* control : std::initializer_list<Control*> { &Label8, &Combo1, &Label22, &Combo3, &Combo4, &Text5 })
        control->set_Font(tahoma_9());
    Label8.move(0, 120, 735, 255);
    Label8.set_Caption("Form :");
    Label8.set_Enabled(false);
    Label8.set_BackStyle(0);
    Combo1.move(600, 120, 1575, 330);
    Combo1.set_Style(ComboStyle::dropdown_list);
    Combo1.set_ToolTipText("Form Controls");
    // The items go in in the table's order.
    for (const FormItem& item : form_item_table())
        Combo1.add_item(item.text);
    Label22.move(2400, 120, 495, 255);
    Label22.set_Caption("Font :");
    Label22.set_Enabled(false);
    Label22.set_BackStyle(0);
    Combo3.move(3000, 120, 2295, 330);
    Combo3.set_ToolTipText("Font Name");
    Combo4.move(5400, 120, 975, 330);
    Combo4.set_ToolTipText("Font Size");
    // Adds "Size 1" to "Size 7" and shows "Size 3".
    for (int size = 1; size <= 7; ++size)
        Combo4.add_item("Size " + std::to_string(size));
    Combo4.set_Text("Size 3");
    Text5.move(6480, 120, 855, 285);
    Text5.set_Locked(true);
    Text5.set_Text("#000000");
    Text5.set_ToolTipText("Font Color");

    DHTMLEdit1.move(120, 2160, 13095, 3735);
    Image1.move(120, 7920, 9375, 135);
    Image1.set_ToolTipText("Splitter");
    Image1.set_MousePointer(pointer::size_north_south);
    // The ghost bar: the splitter's twin, hidden until a drag starts, when MouseDown lays it over
    // the splitter.
    Picture1.move(240, 7920, 9375, 135);
    Picture1.set_BackColor(0x808080);
    Picture1.set_BorderStyle(0);
    Picture1.set_Visible(false);

    Text4.move(120, 7440, 13095, 1335);
    Text4.set_MultiLine(true);
    Text4.set_ScrollBars(2);
    Text4.set_HideSelection(false);
    TextFont courier;
    courier.Name = "Courier New";
    courier.Size = 9;
    Text4.set_Font(courier);
    Text4.set_ForeColor(black);
    setfoc.move(8640, 720, 615, 615);

    // Text2 and Text3 hold the page texts that are set here; Text1 starts empty, so "Open last
    // used Doc" has nothing to open yet.
    for (TextBox* hidden : { &Text1, &Text2, &Text3 })
        hidden->set_Visible(false);
    Text2.set_Text(k_generator_meta_tag);
    Text3.set_Text(k_page_stamp);
    // With CancelError set, a cancelled document dialog throws. That is what ends Open and Save as
    // inside their skip blocks.
    c.set_CancelError(true);

    for (const MenuEntry& entry : menu_table()) {
        Menu& item = menu_item(entry.name);
        item.set_Caption(entry.caption);
        item.set_Shortcut(entry.shortcut);
    }
}

// Every step is skipped silently when it fails.
void Form1::Form_Load()
{
    // The program's name as the caption.
    skip([&] { set_Caption(k_program_name); });
    // What the file-type registration tool leaves behind.
    skip([&] {
        // Each file is checked and deleted in its own skip, so a missing first file does not stop
        // the second.
        if (platform::files::file_exists("C:\\Calyra\\ext\\regmod.reg"))
            platform::files::delete_file("C:\\Calyra\\ext\\regmod.reg");
    });
    skip([&] {
        if (platform::files::file_exists("C:\\Calyra\\ext\\regrunner.bat"))
            platform::files::delete_file("C:\\Calyra\\ext\\regrunner.bat");
    });
    skip([&] {
        // The folder is removed only when its attributes report a directory.
        if (platform::files::get_attributes("C:\\Calyra\\ext") & platform::files::attribute::directory)
            platform::files::remove_folder("C:\\Calyra\\ext");
    });
    // Every toolbar button a little lower in its band.
    for (const ToolbarButton& entry : toolbar_table()) {
        // Each button moves in its own skip, so one button that fails leaves the others moving.
        skip([&] {
            CommandButton& b = button(entry.name);
            b.set_Top(b.Top() + 40);
        });
    }
    // The band colour behind the window, the cool bar and its bands.
    skip([&] { set_BackColor(k_band_colour); });
    skip([&] { CoolBar1.set_BackColor(k_band_colour); });
    for (PictureBox* band : { &Picture3, &Picture4, &Picture5, &Picture6 })
        skip([&] { band->set_BackColor(k_band_colour); });
    // The work folder (already there: skipped).
    skip([&] { platform::files::make_folder("C:\\Calyra"); });
    // The font-name box starts on Times New Roman.
    skip([&] { Combo3.set_Text("Times New Roman"); });
    // The font-colour box a little lower.
    skip([&] { Text5.set_Top(Text5.Top() + 9); });
    // The screen fonts into the font-name box, unsorted; the first is never listed.
    skip([&] {
        // The loop starts at index 1, so the first font is never listed; a list of zero or one
        // font adds nothing.
        std::vector<std::string> fonts = screen_fonts();
        for (std::size_t index = 1; index < fonts.size(); ++index)
            Combo3.add_item(fonts[index]);
    });
    // The code view starts empty.
    skip([&] { Text4.set_Text(""); });
    // The design view takes the keyboard focus.
    skip([&] { DHTMLEdit1.SetFocus(); });
    // The splitter stands 3000 twips above the window's bottom edge.
    skip([&] { Image1.set_Top(Height() - 3000); });
    // The design view reaches down to the splitter.
    skip([&] { DHTMLEdit1.set_Height(Image1.Top() - k_design_view_gap); });
    // The document named on the command line, when there is one.
    load_command_line_document();
}

void Form1::load_command_line_document()
{
    std::string path = Application::current().command_line();
    if (path.empty())
        return;
    // For example, "C:\a b.htm" in quotes becomes C:\a b.htm. A lone quote counts 1 and leaves an
    // empty path.
    if (path.front() == '"') {
        // The first and the last character go, whatever the last one is.
        std::size_t count = platform::text::char_count(path);
        path = count >= 2 ? std::string(platform::text::char_substr(path, 1, count - 2)) : std::string();
    }
    // A page that cannot be read does not become the current file, so no save
    // replaces it; a path where nothing is yet names the file to save to.
    const int failure = load_document(path);
    // A path that is not found still becomes the current file, so the first Save writes there.
    // Other failures leave the file name unset.
    if (failure == 0 || failure == platform::error_number::file_not_found
        || failure == platform::error_number::path_not_found)
        skip([&] { c.set_FileName(path); });
    skip([&] {
        // The caption takes the name the design view reports, not c.FileName.
        if (!DHTMLEdit1.CurrentDocumentPath().empty())
            set_Caption(file_name_of(DHTMLEdit1.CurrentDocumentPath()) + " - " + std::string(k_program_name));
    });
    skip([&] { DHTMLEdit1.SetFocus(); });
    skip([&] { refresh_code_view(); });
}

// Fits the views to the window; the splitter keeps its place.
void Form1::Form_Resize()
{
    // For example, a window 13515 wide gives views 13155 wide and a cool bar 13135 wide.
    skip([&] { DHTMLEdit1.set_Width(Width() - k_side_margins); });
    skip([&] { Image1.set_Width(Width() - k_side_margins); });
    skip([&] { Picture1.set_Width(Width() - k_side_margins); });
    skip([&] { CoolBar1.set_Width(Width() - 380); });
    skip([&] { Text4.set_Width(Width() - k_side_margins); });
    // The design view's height comes from the splitter: with the splitter at 5970, it is 5970 -
    // 2174 = 3796.
    skip([&] { DHTMLEdit1.set_Height(Image1.Top() - k_design_view_gap); });
    skip([&] { Text4.set_Top(Image1.Top() + Image1.Height()); });
    skip([&] { Text4.set_Height(Height() - Image1.Top() - k_code_view_bottom_margin); });
}

// The splitter: a drag moves the ghost bar; the release moves the splitter and
// both views there. A height below zero is never applied.
void Form1::Image1_MouseDown(int, int, double, double)
{
    // -1 marks a drag in progress; MouseMove does nothing while cl is 0.
    cl = -1;
    skip([&] { Picture1.set_Visible(true); });
    skip([&] { Picture1.move(Image1.Left(), Image1.Top(), Image1.Width(), Image1.Height()); });
}

void Form1::Image1_MouseMove(int, int, double, double y)
{
    // The limits are set again on each move. They keep the ghost bar at least 2600 twips from the
    // top and 1400 twips from the bottom.
    blim = 1400;
    tlim = 2600;
    if (cl == 0)
        return;
    skip([&] {
        // y is relative to the splitter, so adding Top gives the window position. For example,
        // with Height 8970, a pos of 8000 is held at 7570 and a pos of 2000 is raised to 2600.
        pos = platform::text::round_to_int32(Image1.Top() + y);
        if (pos < tlim)
            Picture1.set_Top(tlim);
        else if (pos > Height() - blim)
            Picture1.set_Top(Height() - blim);
        else
            Picture1.set_Top(pos);
    });
}

void Form1::Image1_MouseUp(int, int, double, double)
{
    // cl returns to 0 to end the drag, and the splitter takes the ghost bar's place.
    cl = 0;
    skip([&] { Image1.set_Top(Picture1.Top()); });
    // The height is measured from the ghost bar with the wider after-drag gap; for example, a bar
    // at 5000 gives 2820.
    skip([&] { DHTMLEdit1.set_Height(Picture1.Top() - k_design_view_gap_after_drag); });
    skip([&] { Text4.set_Top(Picture1.Top() + Picture1.Height()); });
    skip([&] { Text4.set_Height(Height() - Picture1.Top() - k_code_view_bottom_margin); });
    skip([&] { Picture1.set_Visible(false); });
}

} // namespace editor
