/*
 * Declares the two test windows. Controls are members built from the owning form, a name and,
 * where nested, the container or parent menu. Members are built in declaration order, so each
 * container is declared above its children. Handlers are private and reached only through the
 * bindings made in the constructors, and design() is the private override that sets starting
 * properties.
 */
#pragma once

// A test-only program of two windows that uses every control kind. Its handlers
// write what they see into the label Events, so that tests (from C++ and from
// scripts) can read the order of events.

#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/CoolBar.h"
#include "platform/forms/DirListBox.h"
#include "platform/forms/DriveListBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Slider.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"

#include <string>

namespace forms_test {

using namespace platform::forms;

// The main window, "Form1".
class MainWindow : public Form {
public:
    MainWindow();

    // Form-level variables: they survive an unload.
    int loads = 0;
    // Counted by Timer1_Timer; TimerTest reads it to see whether the timer ran.
    int ticks = 0;
    // Holds the latest result of the input box in cmdAsk_Click, "" after a cancel.
    std::string last_answer;

    // The third argument, where given, is the parent menu: mnuSave, mnuSep and mnuDialog sit under
    // mnuFile.
    Menu mnuFile { this, "mnuFile" };
    Menu mnuSave { this, "mnuSave", &mnuFile };
    Menu mnuSep { this, "mnuSep", &mnuFile };
    Menu mnuDialog { this, "mnuDialog", &mnuFile };
    Menu mnuEdit { this, "mnuEdit" };  // invisible: popped up by Picture1
    Menu mnuDelete { this, "mnuDelete", &mnuEdit };
    Menu mnuMark { this, "mnuMark", &mnuEdit };

    // The target of log(); tests read and clear its caption.
    Label Events { this, "Events" };
    CoolBar CoolBar1 { this, "CoolBar1" };
    PictureBox Picture1 { this, "Picture1" };
    // The container argument puts Command1 and Image1 inside Picture1, which design() adds as a
    // band of CoolBar1.
    CommandButton Command1 { this, "Command1", &Picture1 };
    Image Image1 { this, "Image1", &Picture1 };
    Frame Frame1 { this, "Frame1" };
    Label Label1 { this, "Label1", &Frame1 };
    TextBox Text1 { this, "Text1", &Frame1 };
    CheckBox Check1 { this, "Check1", &Frame1 };
    TextBox Text2 { this, "Text2" };
    ComboBox Combo1 { this, "Combo1" };
    ComboBox Combo2 { this, "Combo2" };
    ListBox List1 { this, "List1" };
    Slider Slider1 { this, "Slider1" };
    DriveListBox Drive1 { this, "Drive1" };
    DirListBox Dir1 { this, "Dir1" };
    Timer Timer1 { this, "Timer1" };
    Timer Timer2 { this, "Timer2" };
    // Dialog1 gets CancelError in design() and Dialog2 does not; cmdOpen_Click uses both.
    CommonDialog Dialog1 { this, "Dialog1" };
    CommonDialog Dialog2 { this, "Dialog2" };
    CommandButton cmdAsk { this, "cmdAsk" };
    CommandButton cmdOpen { this, "cmdOpen" };
    CommandButton cmdFail { this, "cmdFail" };
    CommandButton cmdSkip { this, "cmdSkip" };
    CommandButton cmdEnd { this, "cmdEnd" };

    // Public, so DialogWindow's handlers and the tests can also write into Events.
    void log(const std::string& event);

private:
    void design() override;

    void Form_Load();
    void Form_Unload(bool& Cancel);
    void Form_Resize();
    void Form_Activate();
    void Form_Deactivate();
    void mnuSave_Click();
    void mnuDialog_Click();
    void mnuDelete_Click();
    void mnuMark_Click();
    void Command1_Click();
    // The handler uses only Button.
    void Picture1_MouseDown(int Button, int Shift, double X, double Y);
    void Text1_GotFocus();
    void Text1_LostFocus();
    // KeyCode is taken by reference, as KeyAscii is in Text1_KeyPress, so a handler could change
    // the key.
    void Text1_KeyDown(int& KeyCode, int Shift);
    void Text1_KeyPress(int& KeyAscii);
    void Text1_KeyUp(int& KeyCode, int Shift);
    void Text1_Change();
    void Text2_GotFocus();
    void Text2_DblClick();
    void Check1_Click();
    void Combo1_Click();
    void Combo2_Change();
    void List1_Click();
    void List1_DblClick();
    void Slider1_Scroll();
    void Slider1_Change();
    void Drive1_Change();
    void Dir1_Change();
    void Timer1_Timer();
    void Timer2_Timer();
    void cmdAsk_Click();
    void cmdOpen_Click();
    void cmdFail_Click();
    void cmdSkip_Click();
    void cmdEnd_Click();
};

// An owned dialog, "Form2", opened as the editor opens its dialogs.
class DialogWindow : public Form {
public:
    DialogWindow();

    int openings = 0;  // a form-level variable

    TextBox Text1 { this, "Text1" };
    CommandButton cmdClose { this, "cmdClose" };

private:
    void design() override;
    void Form_Load();
    void Form_Unload(bool& Cancel);
    void Form_Deactivate();
    void cmdClose_Click();
};

}  // namespace forms_test
