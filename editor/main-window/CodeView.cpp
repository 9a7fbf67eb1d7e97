// The two views in step: the code view shows the design document's active
// element as HTML; whichever view had the focus last leads.

#include "editor/main-window/ActiveElement.h"
#include "editor/main-window/Form1.h"
#include "editor/main-window/Form11.h"
#include "editor/main-window/Form5.h"
#include "platform/dhtml/editing/DesignCommand.h"
#include "platform/error/Error.h"
#include "platform/forms/ErrorMode.h"

namespace editor {

namespace decmd = platform::dhtml::design_command;

namespace {

// A reading command's reply as text; no value at all (null) fails, so the
// statement that would show it is skipped.
std::string reply_text(const Value& reply)
{
    if (reply.is_empty())
        throw platform::Error(platform::error_number::invalid_use_of_null, "DHTMLEdit");
    return reply.to_string();
}

} // namespace

void Form1::append_html(std::string_view fragment)
{
    active_element(DHTMLEdit1).set_innerHTML(DHTMLEdit1.DocumentHTML() + std::string(fragment));
}

void Form1::refresh_code_view()
{
    skip([&] { Text4.set_Text(active_element(DHTMLEdit1).innerHTML(m_code_view_content)); });
}

void Form1::push_code_view()
{
    skip([&] { active_element(DHTMLEdit1).set_innerHTML(Text4.Text(), m_code_view_content); });
}

void Form1::DHTMLEdit1_GotFocus()
{
    isfoc = 0;
}

void Form1::show_font_colour()
{
    skip([&] { Text5.set_Text(reply_text(DHTMLEdit1.ExecCommand(decmd::GETFORECOLOR))); });
    skip([&] {
        if (Text5.Text().empty())
            Text5.set_Text("#?");
    });
}

void Form1::DHTMLEdit1_DisplayChanged()
{
    skip([&] {
        if (isfoc == 0)
            refresh_code_view();
    });
    show_font_colour();
}

void Form1::DHTMLEdit1_onclick()
{
    skip([&] { Combo3.set_Text(reply_text(DHTMLEdit1.ExecCommand(decmd::GETFONTNAME))); });
    skip([&] {
        Value size = DHTMLEdit1.ExecCommand(decmd::GETFONTSIZE);
        Combo4.set_Text("Size " + size.to_string());
    });
    skip([&] {
        if (Combo4.Text() == "Size ")
            Combo4.set_Text("Size ?");
    });
    show_font_colour();
    skip([&] { refresh_code_view(); });
    skip([&] {
        platform::dhtml::Element& element = active_element(DHTMLEdit1);
        DHTMLEdit1.set_ToolTipText(element.tagName() + " ID : " + element.id());
    });
}

void Form1::DHTMLEdit1_ondblclick()
{
    skip([&] { DHTMLEdit1.ExecCommand(decmd::MAKE_ABSOLUTE); });
}

void Form1::DHTMLEdit1_onkeyup()
{
    skip([&] { refresh_code_view(); });
}

void Form1::DHTMLEdit1_ShowContextMenu(int, int)
{
    popup_menu(menu_item("dg"));
}

// A control dropped on the design view.
void Form1::DHTMLEdit1_DragDrop()
{
    refresh_code_view();
}

void Form1::Text4_GotFocus()
{
    isfoc = 1;
}

// The focus leaves for a moment and comes back, so the focus handler runs again.
void Form1::Text4_Click()
{
    setfoc.SetFocus();
    Text4.SetFocus();
}

void Form1::Text4_DblClick()
{
    TextFont font = Text4.Font();
    font.Bold = !font.Bold;
    Text4.set_Font(font);
}

void Form1::Text4_KeyDown(int&, int)
{
    skip([&] { push_code_view(); });
}

// The character is never changed: it goes into the code view after this
// handler, so a "<" or ">" stands in the text before its popup takes over.
void Form1::Text4_KeyPress(int& KeyAscii)
{
    skip([&] { push_code_view(); });
    if (KeyAscii == '<') {
        skip([&] { form<Form5>().show(*this); });
        return;
    }
    if (KeyAscii == '>') {
        skip([&] { form<Form11>().show(*this); });
        return;
    }
    skip([&] { form<Form11>().unload(); });
}

void Form1::Text4_KeyUp(int&, int)
{
    skip([&] { push_code_view(); });
}

void Form1::ryera6356_Click()
{
    refresh_code_view();
}

void Form1::Command27_Click()
{
    tagview = tagview == 0 ? -1 : 0;
    DHTMLEdit1.set_ShowDetails(tagview != 0);
    DHTMLEdit1.SetFocus();
}

} // namespace editor
