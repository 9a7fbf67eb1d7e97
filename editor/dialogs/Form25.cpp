/*
 * Edits the page's two link colours. On load the boxes take the design document's alinkColor and
 * vlinkColor, replacing the defaults set in design. OK writes both boxes back and closes; Cancel
 * closes with the page unchanged. Closing enables the main window again.
 */
#include "editor/dialogs/Form25.h"

#include "editor/main-window/Form1.h"
#include "platform/forms/FixedDialog.h"
#include "platform/forms/Services.h"
#include "platform/text/AsciiCase.h"

namespace editor {

Form25::Form25()
    : Form("Form25")
{
    on(Load, &Form25::Form_Load);
    on(Command1.Click, &Form25::Command1_Click);
    on(Command2.Click, &Form25::Command2_Click);
    on(Unload, &Form25::Form_Unload);
}

void Form25::design()
{
    design_fixed_dialog(*this, { "  Link Colors", 4680, 3480 });

    Frame1.move(120, 120, 4335, 975);
    Frame1.set_Caption("Fresh Link");
    Text1.move(240, 360, 3855, 375);
    Text1.set_Text("#0000FF");
    Text1.set_ToolTipText("Fresh Link Color Hex");
    Frame2.move(120, 1200, 4335, 975);
    Frame2.set_Caption("Visited Link");
    Text2.move(240, 360, 3855, 375);
    Text2.set_Text("#500050");
    Text2.set_ToolTipText("Visited Link Color Hex");
    Command1.move(1920, 2400, 1215, 375);
    Command1.set_Caption("&Ok");
    Command1.set_ToolTipText("OK");
    Command2.move(3240, 2400, 1215, 375);
    Command2.set_Caption("&Cancel");
    Command2.set_ToolTipText("Cancel");
}

void Form25::Form_Load()
{
    auto& page = form<Form1>().DHTMLEdit1.DOM();
    // ascii_upper changes only ASCII letters, so "#0000ff" shows as "#0000FF".
    Text1.set_Text(platform::text::ascii_upper(page.alinkColor()));
    Text2.set_Text(platform::text::ascii_upper(page.vlinkColor()));
}

// The texts go to the page as typed; only an empty box is refused.
void Form25::Command1_Click()
{
    if (Text1.Text().empty() || Text2.Text().empty()) {
        message_box("Fill Hex Color codes.", Buttons::ok, Icon::exclamation);
        return;
    }
    auto& page = form<Form1>().DHTMLEdit1.DOM();
    // alinkColor is written first. These calls are not wrapped in skip, so unload is reached only
    // after both setters return.
    page.set_alinkColor(Text1.Text());
    page.set_vlinkColor(Text2.Text());
    unload();
}

void Form25::Command2_Click()
{
    unload();
}

void Form25::Form_Unload(bool&)
{
    form<Form1>().set_Enabled(true);
}

} // namespace editor
