/*
 * Implements the two test windows. Each constructor binds control events to member handlers, and
 * design() gives the controls their starting properties. Most handlers only append a token to the
 * Events caption through log(). The rest drive the services the tests check: boxes, common
 * dialogs, thrown run-time errors, skip and end_program. mnuDialog_Click shows DialogWindow owned
 * by the main window and disables the main window, and the dialog's Form_Unload enables it again.
 */
#include "tests/platform/forms/TestWindow.h"

#include "platform/error/Error.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/Services.h"

namespace forms_test {

// Each on() call ties an event member to the handler it calls. A test can replace a binding by
// assigning to the event itself, as ServicesTest does with Text1.Change and TimerTest with
// Timer1.Tick.
MainWindow::MainWindow()
    : Form("Form1")
{
    on(Load, &MainWindow::Form_Load);
    on(Unload, &MainWindow::Form_Unload);
    on(Resize, &MainWindow::Form_Resize);
    on(Activate, &MainWindow::Form_Activate);
    on(Deactivate, &MainWindow::Form_Deactivate);
    on(mnuSave.Click, &MainWindow::mnuSave_Click);
    on(mnuDialog.Click, &MainWindow::mnuDialog_Click);
    on(mnuDelete.Click, &MainWindow::mnuDelete_Click);
    on(mnuMark.Click, &MainWindow::mnuMark_Click);
    on(Command1.Click, &MainWindow::Command1_Click);
    on(Picture1.MouseDown, &MainWindow::Picture1_MouseDown);
    on(Text1.GotFocus, &MainWindow::Text1_GotFocus);
    on(Text1.LostFocus, &MainWindow::Text1_LostFocus);
    on(Text1.KeyDown, &MainWindow::Text1_KeyDown);
    on(Text1.KeyPress, &MainWindow::Text1_KeyPress);
    on(Text1.KeyUp, &MainWindow::Text1_KeyUp);
    on(Text1.Change, &MainWindow::Text1_Change);
    on(Text2.GotFocus, &MainWindow::Text2_GotFocus);
    on(Text2.DblClick, &MainWindow::Text2_DblClick);
    on(Check1.Click, &MainWindow::Check1_Click);
    on(Combo1.Click, &MainWindow::Combo1_Click);
    on(Combo2.Change, &MainWindow::Combo2_Change);
    on(List1.Click, &MainWindow::List1_Click);
    on(List1.DblClick, &MainWindow::List1_DblClick);
    on(Slider1.Scroll, &MainWindow::Slider1_Scroll);
    on(Slider1.Change, &MainWindow::Slider1_Change);
    on(Drive1.Change, &MainWindow::Drive1_Change);
    on(Dir1.Change, &MainWindow::Dir1_Change);
    on(Timer1.Tick, &MainWindow::Timer1_Timer);
    on(Timer2.Tick, &MainWindow::Timer2_Timer);
    on(cmdAsk.Click, &MainWindow::cmdAsk_Click);
    on(cmdOpen.Click, &MainWindow::cmdOpen_Click);
    on(cmdFail.Click, &MainWindow::cmdFail_Click);
    on(cmdSkip.Click, &MainWindow::cmdSkip_Click);
    on(cmdEnd.Click, &MainWindow::cmdEnd_Click);
}

// Appends the event and a ";" to the Events caption. For example, "Load" on an empty caption gives
// "Load;", and the tests compare against that string.
void MainWindow::log(const std::string& event)
{
    Events.set_Caption(Events.Caption() + event + ";");
}

// TimerTest depends on these values. Timer1 ticks every 100 ms, and Timer2 (250 ms) stays off
// until Timer1 turns it on. cmdOpen_Click depends on Dialog1 having CancelError while Dialog2 does
// not.
void MainWindow::design()
{
    set_Caption("Forms Test");
    set_StartUpPosition(StartPosition::center_screen);
    move(0, 0, 9000, 7200);
    set_BackColor(rgb(240, 242, 244));

    mnuFile.set_Caption("File");
    mnuSave.set_Caption("Save");
    mnuSave.set_Shortcut("Ctrl+S");
    mnuSep.set_Caption("-");
    mnuDialog.set_Caption("Dialog...");
    mnuDialog.set_Shortcut("F5");
    mnuEdit.set_Caption("Edit");
    mnuEdit.set_Visible(false);
    mnuDelete.set_Caption("Delete");
    mnuDelete.set_Shortcut("Del");
    mnuMark.set_Caption("Mark");

    Picture1.set_BorderStyle(0);
    Picture1.move(165, 30, 4000, 600);
    CoolBar1.move(120, 120, 8000, 700);
    CoolBar1.add_band({ &Picture1, 7095, false, 600 });
    Command1.set_Style(1);
    Command1.set_Picture("open.bmp");
    Command1.set_ToolTipText("Open Document");
    Command1.move(0, 0, 495, 495);
    Image1.set_Picture("splitter.bmp");
    Image1.set_MousePointer(pointer::size_north_south);

    Frame1.set_Caption("Fields");
    Label1.set_Caption("Name :");
    Text1.set_Text("start");
    Text1.set_TabIndex(0);
    Text1.set_MaxLength(10);
    TextFont tahoma;
    tahoma.Name = "Tahoma";
    tahoma.Size = 9;
    Text1.set_Font(tahoma);
    Check1.set_Caption("Use it");
    Text2.set_MultiLine(true);
    Text2.set_ScrollBars(2);

    Combo1.set_Style(ComboStyle::dropdown_list);
    Combo1.add_item("scroll");
    Combo1.add_item("alternate");
    Combo1.add_item("slide");
    Combo2.set_Text("Times New Roman");
    List1.add_item("<a>");
    List1.add_item("<b>");
    List1.add_item("<i>");

    Slider1.set_Max(255);
    Slider1.set_ToolTipText("Red");

    Timer1.set_Interval(100);
    Timer2.set_Interval(250);
    // Timer2 starts disabled; Timer1_Timer enables it on Timer1's third tick.
    Timer2.set_Enabled(false);

    // With CancelError, a cancel of Dialog1 raises run-time error 32755 instead of returning with
    // FileName unchanged.
    Dialog1.set_CancelError(true);
    cmdAsk.set_Caption("&Ask");
    cmdOpen.set_Caption("&Open");
    cmdFail.set_Caption("&Fail");
    cmdSkip.set_Caption("&Skip");
    cmdEnd.set_Caption("&End");
}

// loads counts every load, including one that follows an unload, because the field lives in the
// object. Combo2 is filled from screen_fonts on each load.
void MainWindow::Form_Load()
{
    ++loads;
    log("Load");
    for (const auto& font : screen_fonts())
        Combo2.add_item(font);
}

// When Check1's Value is 2, Cancel is set and the window stays loaded.
void MainWindow::Form_Unload(bool& Cancel)
{
    log("Unload");
    if (Check1.Value() == 2)
        Cancel = true;
}

void MainWindow::Form_Resize()
{
    log("Resize");
}

void MainWindow::Form_Activate()
{
    log("Activate");
}

void MainWindow::Form_Deactivate()
{
    log("Deactivate");
}

void MainWindow::mnuSave_Click()
{
    log("mnuSave_Click");
}

void MainWindow::mnuDialog_Click()
{
    // The dialog protocol: show owned, then disable this window.
    form<DialogWindow>().show(*this);
    // The window is disabled only after the dialog is shown; DialogWindow::Form_Unload enables it
    // again.
    set_Enabled(false);
}

void MainWindow::mnuDelete_Click()
{
    log("mnuDelete_Click");
}

void MainWindow::mnuMark_Click()
{
    // The state is flipped first and the new state logged, so an unchecked item logs "marked".
    mnuMark.set_Checked(!mnuMark.Checked());
    log(mnuMark.Checked() ? "marked" : "unmarked");
}

void MainWindow::Command1_Click()
{
    log("Command1_Click");
}

// Only the right button pops up mnuEdit; the shift state and the position are ignored.
void MainWindow::Picture1_MouseDown(int Button, int, double, double)
{
    if (Button == mouse_button::right)
        popup_menu(mnuEdit);
}

void MainWindow::Text1_GotFocus()
{
    log("Text1_GotFocus");
}

void MainWindow::Text1_LostFocus()
{
    log("Text1_LostFocus");
}

void MainWindow::Text1_KeyDown(int& KeyCode, int Shift)
{
    log("KeyDown " + std::to_string(KeyCode) + " " + std::to_string(Shift));
}

void MainWindow::Text1_KeyPress(int& KeyAscii)
{
    log("KeyPress " + std::to_string(KeyAscii));
    // KeyAscii is passed by reference, so these changes decide what Text1 receives. The log line
    // records the key as it was pressed, before any change.
    if (KeyAscii == '#')
        KeyAscii = 0;  // swallowed
    else if (KeyAscii == '*')
        KeyAscii = '+';  // changed
}

void MainWindow::Text1_KeyUp(int& KeyCode, int)
{
    log("KeyUp " + std::to_string(KeyCode));
}

void MainWindow::Text1_Change()
{
    log("Change " + Text1.Text());
}

void MainWindow::Text2_GotFocus()
{
    log("Text2_GotFocus");
}

// font is a local TextFont, so flipping Bold has an effect only once it is passed back through
// set_Font.
void MainWindow::Text2_DblClick()
{
    TextFont font = Text2.Font();
    font.Bold = !font.Bold;
    Text2.set_Font(font);
}

void MainWindow::Check1_Click()
{
    log("Check1 " + std::to_string(Check1.Value()));
}

void MainWindow::Combo1_Click()
{
    log("Combo1 " + Combo1.Text());
}

void MainWindow::Combo2_Change()
{
    log("Combo2 " + Combo2.Text());
}

void MainWindow::List1_Click()
{
    log("List1 " + List1.Text());
}

// Inserts the selected item's text at Text2's selection.
void MainWindow::List1_DblClick()
{
    Text2.set_SelText(List1.Text());
}

void MainWindow::Slider1_Scroll()
{
    log("Scroll " + std::to_string(Slider1.Value()));
}

void MainWindow::Slider1_Change()
{
    log("Change " + std::to_string(Slider1.Value()));
}

void MainWindow::Drive1_Change()
{
    // An error raised while Dir1's path is set is skipped, not reported, and the handler ends
    // normally.
    skip([&] { Dir1.set_Path(Drive1.Drive()); });
}

void MainWindow::Dir1_Change()
{
    log("Dir1 " + Dir1.Path());
}

// On the third tick (t=300 on the test clock) Timer1 hands over to Timer2. The log comes after the
// switch, so that tick still logs "tick1".
void MainWindow::Timer1_Timer()
{
    ++ticks;
    if (ticks == 3) {
        Timer1.set_Enabled(false);
        Timer2.set_Enabled(true);
    }
    log("tick1");
}

void MainWindow::Timer2_Timer()
{
    log("tick2");
}

// Only cancel stops before the input box; yes and no both go on. A cancelled input box gives "",
// which then clears Text2.
void MainWindow::cmdAsk_Click()
{
    Answer answer = message_box("Do you want to save this Document?", Buttons::yes_no_cancel, Icon::question);
    if (answer == Answer::cancel)
        return;
    last_answer = input_box("Input your comment to display in coding window.", "Add Comment");
    Text2.set_Text(last_answer);
}

void MainWindow::cmdOpen_Click()
{
    // No error handling: a cancel of Dialog1 (CancelError) reaches the dispatcher.
    Dialog2.set_DialogTitle("Select an Image...");
    Dialog2.set_Filter("Supported Image Files|*.jpg;*.jpeg;*.bmp");
    Dialog2.show_open();
    // Logged even after a cancel, with whatever FileName already held.
    log("Dialog2 " + Dialog2.FileName());
    Dialog1.set_DialogTitle("Open Document");
    // A cancel here throws, so the next line is not reached.
    Dialog1.show_open();
    log("Dialog1 " + Dialog1.FileName());
}

// "before" is logged, then the throw leaves the handler. The run-time error mode decides whether
// the program goes on after the report.
void MainWindow::cmdFail_Click()
{
    log("before");
    throw platform::Error(platform::error_number::file_not_found, "Form1");
}

// Each skip covers one statement. The error in the second does not stop the third, giving
// "one;three;".
void MainWindow::cmdSkip_Click()
{
    skip([&] { log("one"); });
    skip([&] { throw platform::Error(platform::error_number::path_not_found); });
    skip([&] { log("three"); });
}

// end_program unwinds this handler, so nothing after it runs and no further handler is dispatched.
void MainWindow::cmdEnd_Click()
{
    log("ending");
    end_program();
}

DialogWindow::DialogWindow()
    : Form("Form2")
{
    on(Load, &DialogWindow::Form_Load);
    on(Unload, &DialogWindow::Form_Unload);
    on(Deactivate, &DialogWindow::Form_Deactivate);
    on(cmdClose.Click, &DialogWindow::cmdClose_Click);
}

// center_owner positioning needs the dialog to be shown with an owner, as mnuDialog_Click does.
void DialogWindow::design()
{
    set_Caption("  Insert Dialog");
    set_BorderStyle(Border::fixed_dialog);
    set_ControlBox(false);
    set_MinButton(false);
    set_MaxButton(false);
    set_ShowInTaskbar(false);
    set_StartUpPosition(StartPosition::center_owner);
    move(0, 0, 4680, 3330);
    Text1.set_Text("design");
    cmdClose.set_Caption("&Close");
}

// openings counts loads. The dialog logs into the main window's Events, so tests read both
// windows' events from one string.
void DialogWindow::Form_Load()
{
    ++openings;
    form<MainWindow>().log("Form2_Load");
}

// Enables the main window whatever Cancel holds, undoing the disable in mnuDialog_Click.
void DialogWindow::Form_Unload(bool&)
{
    form<MainWindow>().set_Enabled(true);
}

void DialogWindow::Form_Deactivate()
{
    form<MainWindow>().log("Form2_Deactivate");
}

// unload() runs Form_Unload, which enables the main window again.
void DialogWindow::cmdClose_Click()
{
    unload();
}

}  // namespace forms_test
