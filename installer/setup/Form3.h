/*
 * Declares the location page: the banner, the frame holding the drive and folder pickers with
 * their labels, the Install button, and the timer that refreshes the destination label.
 */
#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/DirListBox.h"
#include "platform/forms/DriveListBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Timer.h"

namespace installer::setup {

// Page 3, the location: fixes the installation folder.
class Form3 : public platform::forms::Form {
public:
    Form3();

    platform::forms::Image Image1 { this, "Image1" };
    platform::forms::Frame Frame1 { this, "Frame1" };
    platform::forms::Label Label1 { this, "Label1", &Frame1 };
    platform::forms::DriveListBox Drive1 { this, "Drive1", &Frame1 };
    platform::forms::Label Label3 { this, "Label3", &Frame1 };
    // Dir1's Path is the source of installpath. A drive root, whose path ends in a backslash, is
    // refused at Install.
    platform::forms::DirListBox Dir1 { this, "Dir1", &Frame1 };
    // Shows the destination, rewritten on each timer tick.
    platform::forms::Label Label2 { this, "Label2", &Frame1 };
    platform::forms::CommandButton Command1 { this, "Command1", &Frame1 };
    platform::forms::Timer Timer1 { this, "Timer1" };

private:
    void design() override;
    void Form_Load();
    void Drive1_Change();
    void Timer1_Timer();
    void Command1_Click();
};

} // namespace installer::setup
