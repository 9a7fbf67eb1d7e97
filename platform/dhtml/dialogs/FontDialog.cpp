/*
 * Fills the Font window's lists from the screen fonts and sizes 1 to 7, then shows the selection's
 * current font through the editor's GET commands and remembers what it showed. On OK, only the
 * boxes that are filled and changed are sent back as SET commands. They run inside one editor
 * group, passed through apply.
 */
#include "platform/dhtml/dialogs/FontDialog.h"

#include "platform/dhtml/editing/DesignCommand.h"
#include "platform/dhtml/editing/Editor.h"
#include "platform/forms/Services.h"

namespace platform::dhtml::dialogs {

FontDialog::FontDialog() : EditorDialog("FontDialog")
{
    on(OK.Click, &FontDialog::OK_Click);
    on(Cancel.Click, &FontDialog::Cancel_Click);
}

void FontDialog::design()
{
    design_window("Font", 4800, 2520);
    Label1.set_Caption("Font:");
    Label1.move(120, 180, 900, 255);
    FontName.move(1080, 120, 2160, 315);
    Label2.set_Caption("Size:");
    Label2.move(120, 660, 900, 255);
    FontSize.set_Style(forms::ComboStyle::dropdown_list);
    FontSize.move(1080, 600, 900, 315);
    Label3.set_Caption("Color:");
    Label3.move(120, 1140, 900, 255);
    FontColor.move(1080, 1080, 1200, 315);
    design_buttons(OK, "OK", Cancel, 3360);
}

void FontDialog::fill()
{
    FontName.clear();
    for (const std::string& font : forms::screen_fonts())
        FontName.add_item(font);
    FontSize.clear();
    // The sizes are the one-character strings "1" to "7", so list index 0 is size 1.
    for (char size = '1'; size <= '7'; ++size)
        FontSize.add_item(std::string(1, size));
    namespace dc = design_command;
    // A command that gives no answer reads as an empty string.
    m_shown_name = editor().exec_command(dc::GETFONTNAME).value_or("");
    std::string size = editor().exec_command(dc::GETFONTSIZE).value_or("");
    // A size reported as a single digit from 1 to 7 becomes its list index, e.g. "3" gives 2.
    // Anything else, empty included, gives -1.
    m_shown_size = size.size() == 1 && size[0] >= '1' && size[0] <= '7' ? size[0] - '1' : -1;
    m_shown_colour = editor().exec_command(dc::GETFORECOLOR).value_or("");
    FontName.set_Text(m_shown_name);
    FontSize.set_ListIndex(m_shown_size);
    FontColor.set_Text(m_shown_colour);
}

void FontDialog::OK_Click()
{
    namespace dc = design_command;
    apply([&] {
        editor().group([&] {
            if (!FontName.Text().empty() && FontName.Text() != m_shown_name)
                editor().exec_command(dc::SETFONTNAME, FontName.Text());
            // The size sent is the chosen item's text, e.g. index 4 sends "5".
            if (FontSize.ListIndex() >= 0 && FontSize.ListIndex() != m_shown_size)
                editor().exec_command(dc::SETFONTSIZE, FontSize.Text());
            if (!FontColor.Text().empty() && FontColor.Text() != m_shown_colour)
                editor().exec_command(dc::SETFORECOLOR, FontColor.Text());
        });
    });
}

}  // namespace platform::dhtml::dialogs
