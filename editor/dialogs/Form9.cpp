#include "editor/dialogs/Form9.h"

#include "editor/main-window/ActiveElement.h"
#include "editor/main-window/Form1.h"
#include "editor/main-window/PageTexts.h"
#include "platform/forms/ErrorMode.h"

#include <algorithm>

namespace editor {

Form9::Form9()
    : Form("Form9")
{
    on(Load, &Form9::Form_Load);
    on(Resize, &Form9::Form_Resize);
    on(Unload, &Form9::Form_Unload);
    on(Text1.Change, &Form9::Text1_Change);
}

void Form9::design()
{
    set_Caption("Advanced Code Editor");
    set_BorderStyle(Border::sizable);
    set_ShowInTaskbar(false);
    set_StartUpPosition(StartPosition::center_screen);
    set_Width(9375);
    set_Height(7680);
    Text1.move(0, 0, 9375, 5895);
    Text1.set_MultiLine(true);
    Text1.set_ScrollBars(2);
    TextFont courier;
    courier.Name = "Courier New";
    courier.Size = 9.75;
    Text1.set_Font(courier);
    Text2.set_Visible(false);
    Text2.set_Text(k_generator_meta_tag);
    Text3.set_Visible(false);
    Text3.set_Text(k_page_stamp);
}

// The page's source, with the stamp in the generator meta tag's place (or first)
// when the source lacks it; each change of Text1 on the way writes the page.
void Form9::Form_Load()
{
    Form1& main = form<Form1>();
    bool stamped = false;
    skip([&] { Text1.set_Text(main.DHTMLEdit1.DocumentHTML()); });
    skip([&] { rt.set_Text(Text1.Text()); });
    skip([&] { rt.Find(Text3.Text(), 1); });
    skip([&] { stamped = !rt.SelText().empty(); });
    if (!stamped) {
        skip([&] { rt.Find(Text2.Text(), 1); });
        skip([&] {
            Text1.set_SelStart(rt.SelStart());
            Text1.set_SelLength(rt.SelLength());
        });
        skip([&] { Text1.set_SelText(Text3.Text()); });
        skip([&] { rt.set_Text(""); });
    }
    skip([&] { Text1.set_SelStart(0); });
}

// The box fills the window less a margin; a window smaller than the margin
// leaves the box empty rather than negative.
void Form9::Form_Resize()
{
    skip([&] { Text1.set_Width(std::max(0, Width() - 100)); });
    skip([&] { Text1.set_Height(std::max(0, Height() - 500)); });
}

void Form9::Form_Unload(bool&)
{
    form<Form1>().set_Enabled(true);
}

void Form9::Text1_Change()
{
    Form1& main = form<Form1>();
    skip([&] { active_element(main.DHTMLEdit1).set_innerHTML(Text1.Text()); });
    skip([&] { main.refresh_code_view(); });
}

} // namespace editor
