// The commands that need nothing but the design view: one table of editing
// commands with the steps that follow each, the menu items that run a toolbar
// button's handler, the font boxes and the format painter.

#include "editor/main-window/Form1.h"
#include "platform/dhtml/editing/DesignCommand.h"
#include "platform/forms/ErrorMode.h"
#include "platform/text/Utf8.h"

namespace editor {

namespace decmd = platform::dhtml::design_command;

namespace {

enum class After { nothing, focus, refresh, refresh_then_focus };

// A button, or a menu item with a handler of its own, that runs one command.
struct DesignViewCommand {
    std::string_view control;
    int command;
    After after;
};

constexpr DesignViewCommand k_design_view_commands[] = {
    { "Command1", decmd::BOLD, After::focus },
    { "Command7", decmd::COPY, After::focus },
    { "Command11", decmd::CUT, After::focus },
    { "Command13", decmd::DELETE, After::focus },
    { "Command28", decmd::DELETECELLS, After::focus },
    { "Command29", decmd::DELETECOLS, After::focus },
    { "Command30", decmd::DELETEROWS, After::focus },
    { "Command10", decmd::FINDTEXT, After::nothing },
    { "Command6", decmd::FONT, After::focus },
    { "Command14", decmd::HYPERLINK, After::refresh },
    { "Command15", decmd::IMAGE, After::nothing },
    { "Command31", decmd::INDENT, After::focus },
    { "Command33", decmd::INSERTCELL, After::focus },
    { "Command34", decmd::INSERTCOL, After::focus },
    { "Command35", decmd::INSERTROW, After::focus },
    { "Command2", decmd::ITALIC, After::focus },
    { "Command17", decmd::JUSTIFYCENTER, After::focus },
    { "Command16", decmd::JUSTIFYLEFT, After::focus },
    { "Command18", decmd::JUSTIFYRIGHT, After::focus },
    { "Command69", decmd::LOCK_ELEMENT, After::focus },
    { "Command38", decmd::MAKE_ABSOLUTE, After::focus },
    { "tyrt7467", decmd::MAKE_ABSOLUTE, After::nothing },
    { "Command54", decmd::MERGECELLS, After::focus },
    { "Command36", decmd::ORDERLIST, After::focus },
    { "Command39", decmd::OUTDENT, After::focus },
    { "Command12", decmd::PASTE, After::focus },
    { "Command5", decmd::REDO, After::refresh_then_focus },
    { "Command37", decmd::SELECTALL, After::focus },
    { "dg3663", decmd::SEND_BACKWARD, After::nothing },
    { "dfg636", decmd::BRING_FORWARD, After::nothing },
    { "kjk54", decmd::SEND_BELOW_TEXT, After::nothing },
    { "etdf52", decmd::BRING_ABOVE_TEXT, After::nothing },
    { "sg63", decmd::SEND_TO_BACK, After::nothing },
    { "dg36", decmd::BRING_TO_FRONT, After::nothing },
    { "Command32", decmd::SPLITCELL, After::focus },
    { "Command3", decmd::UNDERLINE, After::focus },
    { "Command4", decmd::UNDO, After::refresh_then_focus },
    { "Command22", decmd::UNLINK, After::focus },
    { "Command19", decmd::UNORDERLIST, After::focus },
    { "ertw4", decmd::PROPERTIES, After::nothing },
};

// A menu item whose handler calls a toolbar button's Click handler, under its
// own error mode.
struct RunsButton {
    std::string_view item;
    std::string_view button;
    ErrorMode mode;
};

constexpr RunsButton k_menu_items_running_buttons[] = {
    // File
    { "g76h", "Command20", ErrorMode::none },
    { "sd4", "Command8", ErrorMode::none },
    { "dg5", "Command9", ErrorMode::none },
    { "dsf5", "Command21", ErrorMode::skip },
    // Edit
    { "fh", "Command4", ErrorMode::skip },
    { "jj8", "Command5", ErrorMode::skip },
    { "wrt24424", "Command10", ErrorMode::none },
    { "ll0", "Command7", ErrorMode::skip },
    { "gg67", "Command11", ErrorMode::skip },
    { "df45", "Command12", ErrorMode::skip },
    { "dtddg54", "Command13", ErrorMode::skip },
    { "sf34", "Command37", ErrorMode::skip },
    // Insert
    { "aax4", "Command15", ErrorMode::skip },
    { "gf45", "Command23", ErrorMode::none },
    { "sfg4", "Command73", ErrorMode::none },
    { "sfs34", "Command68", ErrorMode::none },
    { "dgst65w", "Command45", ErrorMode::none },
    { "sfds5", "Command19", ErrorMode::skip },
    { "fgsd4", "Command36", ErrorMode::skip },
    { "ert4", "Command14", ErrorMode::skip },
    { "fgsg5", "Command22", ErrorMode::skip },
    // Format
    { "dty366", "Command6", ErrorMode::none },
    { "sss3", "Command16", ErrorMode::skip },
    { "xsdg3", "Command17", ErrorMode::skip },
    { "sfsdf33", "Command18", ErrorMode::skip },
    { "fhjr567467", "Command39", ErrorMode::none },
    { "fgujry7647", "Command31", ErrorMode::none },
    { "zcz675", "Command44", ErrorMode::none },
    { "dfgdfgd789", "Command47", ErrorMode::none },
    { "sf45", "Command46", ErrorMode::none },
    { "ef34", "Command69", ErrorMode::none },
    { "df68", "Command27", ErrorMode::none },
    { "dtw54", "Command40", ErrorMode::none },
    { "yteye", "Command56", ErrorMode::none },
    // Table
    { "sfs35", "Command65", ErrorMode::none },
    { "sd3", "Command33", ErrorMode::none },
    { "sdf35", "Command34", ErrorMode::none },
    { "sfsg3", "Command35", ErrorMode::none },
    { "fdgh5", "Command28", ErrorMode::none },
    { "hjh3", "Command29", ErrorMode::none },
    { "asda4", "Command30", ErrorMode::none },
    { "zdds", "Command54", ErrorMode::none },
    { "df4546", "Command32", ErrorMode::none },
    // Preview
    { "rtw5", "Command55", ErrorMode::none },
};

} // namespace

// Every statement of a design view command is skipped silently when it fails.
void Form1::wire_design_view_commands()
{
    for (const DesignViewCommand& entry : k_design_view_commands) {
        find(entry.control)->Click = [this, entry] {
            skip([&] { DHTMLEdit1.ExecCommand(entry.command); });
            if (entry.after == After::refresh || entry.after == After::refresh_then_focus)
                skip([&] { refresh_code_view(); });
            if (entry.after == After::focus || entry.after == After::refresh_then_focus)
                skip([&] { DHTMLEdit1.SetFocus(); });
        };
    }
}

void Form1::wire_menu_items()
{
    for (const RunsButton& entry : k_menu_items_running_buttons) {
        CommandButton& target = button(entry.button);
        if (entry.mode == ErrorMode::skip)
            menu_item(entry.item).Click = [&target] { skip([&] { target.Click(); }); };
        else
            menu_item(entry.item).Click = [&target] { target.Click(); };
    }
    // The two buttons that run a menu item's handler.
    on(button("Command59").Click, &Form1::dgyet4wgf_Click);
    on(button("Command60").Click, &Form1::ryera6356_Click);
}

// Font-name box: the chosen font goes to the selection.
void Form1::Combo3_Click()
{
    skip([&] { DHTMLEdit1.ExecCommand(decmd::SETFONTNAME, decmd::OLECMDEXECOPT_DODEFAULT, Combo3.Text()); });
    skip([&] { refresh_code_view(); });
}

// Font-size box: its last character is the size ("Size 4" gives "4").
void Form1::Combo4_Click()
{
    skip([&] {
        const std::string& text = Combo4.Text();
        std::size_t length = platform::text::char_count(text);
        std::string size(platform::text::char_substr(text, length == 0 ? 0 : length - 1));
        DHTMLEdit1.ExecCommand(decmd::SETFONTSIZE, decmd::OLECMDEXECOPT_DODEFAULT, size);
    });
    skip([&] { refresh_code_view(); });
}

// Format Painter: the first click copies the selection's colour, font and size,
// the second applies them to the selection then.
void Form1::dgyet4wgf_Click()
{
    paintstep = paintstep + 1;
    // The copy click keeps the colour, font and size and checks the menu item.
    if (paintstep == 1) {
        skip([&] { paintcolor = DHTMLEdit1.ExecCommand(decmd::GETFORECOLOR).to_string(); });
        skip([&] { paintfont = DHTMLEdit1.ExecCommand(decmd::GETFONTNAME).to_string(); });
        skip([&] { paintsize = DHTMLEdit1.ExecCommand(decmd::GETFONTSIZE).to_string(); });
        skip([&] { menu_item("dgyet4wgf").set_Checked(true); });
    }
    // The apply click sets them on the selection and starts over.
    else if (paintstep == 2) {
        skip([&] { DHTMLEdit1.ExecCommand(decmd::SETFORECOLOR, decmd::OLECMDEXECOPT_DODEFAULT, paintcolor); });
        skip([&] { DHTMLEdit1.ExecCommand(decmd::SETFONTNAME, decmd::OLECMDEXECOPT_DODEFAULT, paintfont); });
        skip([&] { DHTMLEdit1.ExecCommand(decmd::SETFONTSIZE, decmd::OLECMDEXECOPT_DODEFAULT, paintsize); });
        skip([&] { menu_item("dgyet4wgf").set_Checked(false); });
        paintstep = 0;
    }
}

} // namespace editor
