#pragma once

#include "platform/dhtml/ContentCache.h"
#include "platform/dhtml/Element.h"
#include "platform/dhtml/control/DHTMLEdit.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/CoolBar.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/richtext/RichTextBox.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

using namespace platform::forms;

// The program's name: the main window's caption and the title of its messages.
inline constexpr std::string_view k_program_name = "Brenix HTML Editor";

// The main window: the design view above the code view, the cool bar with its
// three button rows and the box band, the menu bar, and the hidden members that
// hold the document's file and the page texts.
class Form1 : public Form {
public:
    Form1();

    // Made before the cool bar, so that it lies under it and is never seen.
    CommandButton setfoc { this, "setfoc" };
    CoolBar CoolBar1 { this, "CoolBar1" };
    PictureBox Picture3 { this, "Picture3", &CoolBar1 };
    PictureBox Picture4 { this, "Picture4", &CoolBar1 };
    PictureBox Picture5 { this, "Picture5", &CoolBar1 };
    PictureBox Picture6 { this, "Picture6", &CoolBar1 };
    Label Label8 { this, "Label8", &Picture5 };
    ComboBox Combo1 { this, "Combo1", &Picture5 };
    Label Label22 { this, "Label22", &Picture5 };
    ComboBox Combo3 { this, "Combo3", &Picture5 };
    ComboBox Combo4 { this, "Combo4", &Picture5 };
    TextBox Text5 { this, "Text5", &Picture5 };
    platform::dhtml::DHTMLEdit DHTMLEdit1 { this, "DHTMLEdit1" };
    Image Image1 { this, "Image1" };
    PictureBox Picture1 { this, "Picture1" };
    TextBox Text4 { this, "Text4" };
    // Hidden: the last document path, the generator meta tag, the page stamp.
    TextBox Text1 { this, "Text1" };
    TextBox Text2 { this, "Text2" };
    TextBox Text3 { this, "Text3" };
    // The document dialog (its FileName is the current file) and the style-sheet
    // and background-picture dialog.
    CommonDialog c { this, "c" };
    CommonDialog csl { this, "csl" };
    // Text buffers of the save routine.
    platform::richtext::RichTextBox commentT;
    platform::richtext::RichTextBox saveT;

    // The menu items and the toolbar buttons, by name.
    Menu& menu_item(std::string_view name) const;
    CommandButton& button(std::string_view name) const;

    // Splitter state.
    std::int32_t pos = 0;
    std::int16_t cl = 0;
    std::int32_t blim = 0;
    std::int32_t tlim = 0;
    // 1 after the code view gained the focus last, 0 after the design view did.
    std::uint8_t isfoc = 0;
    // The loop flag of the save routine's folder removal.
    std::string e2;

    // The steps that move HTML between the two views.
    void append_html(std::string_view fragment);
    void refresh_code_view();
    void push_code_view();
    // Writes the document to the current file.
    void func_save();
    // Shows a file in the design view's own window.
    void navigate_design_view(std::string_view address);
    // Asks whether to save a page changed since its last load or save before
    // another page takes its place; false when the user cancels.
    bool may_replace_page();

    // The click handlers that other windows and the menu items run.
    void Command8_Click(); // Open
    void Command9_Click(); // Save
    void Command20_Click(); // New
    void Command21_Click(); // Print
    void Command27_Click(); // Show/Hide tags
    void df5_Click(); // Save as
    void ryera6356_Click(); // Refresh Code
    void dgyet4wgf_Click(); // Format Painter

    // The public members above by name, besides the window's own properties.
    Value get(std::string_view property) const override;
    void set(std::string_view property, const Value& value) override;

private:
    void design() override;
    void create_menus();
    void create_buttons();
    void wire_menu_items();
    void wire_design_view_commands();
    void wire_html_insertion();
    void wire_style_commands();
    void wire_dialog_openers();
    void load_command_line_document();
    int load_document(std::string_view path);

    // Form1.cpp
    void Form_Load();
    void Form_Resize();
    void Image1_MouseDown(int button, int shift, double x, double y);
    void Image1_MouseMove(int button, int shift, double x, double y);
    void Image1_MouseUp(int button, int shift, double x, double y);

    // CodeView.cpp
    void DHTMLEdit1_GotFocus();
    void DHTMLEdit1_DisplayChanged();
    void DHTMLEdit1_onclick();
    void DHTMLEdit1_ondblclick();
    void DHTMLEdit1_onkeyup();
    void DHTMLEdit1_ShowContextMenu(int xPos, int yPos);
    void DHTMLEdit1_DragDrop();
    void Text4_GotFocus();
    void Text4_Click();
    void Text4_DblClick();
    void Text4_KeyDown(int& KeyCode, int Shift);
    void Text4_KeyPress(int& KeyAscii);
    void Text4_KeyUp(int& KeyCode, int Shift);
    void show_font_colour();

    // DocumentLifecycle.cpp
    void fh46_Click(); // Open last used Doc
    void h5754_Click(); // Full Preview
    void hf6r7_Click(); // Exit
    void Form_Unload(bool& Cancel);

    // DesignViewCommands.cpp
    void Combo3_Click();
    void Combo4_Click();

    // HtmlInsertion.cpp
    void er45_Click(); // Add Comment
    void ey346_Click(); // Date\Time
    void ete45te64_Click(); // Active-X > Add New
    void edtyet5_Click(); // Attach Stylesheet
    void Combo1_Click();
    void form_item_menu_Click(int index);
    void Command67_MouseDown(int Button, int Shift, double X, double Y);

    // StyleCommands.cpp
    void Command42_Click(); // LineThrough
    void Command43_Click(); // Overline
    void Command44_Click(); // Line Spacing 1-3
    void Command46_Click(); // Text Spacing
    void Command47_Click(); // Word Spacing
    void duyeey7_Click(); // Background Map
    void yety_Click(); // Character Counter
    void body_event_Click(void (platform::dhtml::Element::*set)(std::string_view script));

    // DialogOpeners.cpp: shows the window owned by this one, then disables this one.
    void show_dialog(Form& window);

    std::vector<std::unique_ptr<Menu>> m_menus;
    std::vector<std::unique_ptr<CommandButton>> m_buttons;
    // The active element's content as the code view last read or put it.
    platform::dhtml::ContentCache m_code_view_content;

    std::int16_t tagview = 0;
    long paintstep = 0;
    std::string paintcolor;
    std::string paintfont;
    std::string paintsize;
    // The line-through and overline toggles and the line-spacing cycle.
    std::int16_t strikeon = 0;
    std::int16_t overon = 0;
    std::int16_t spacestep = 0;
};

} // namespace editor
