#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Timer.h"

namespace installer::setup {

// Page 1, the splash: starts the registering script and shows three pictures
// for six seconds, then the read-me page.
class Form1 : public platform::forms::Form {
public:
    Form1();

    platform::forms::Image Image1 { this, "Image1" };
    platform::forms::Label Label1 { this, "Label1" };
    platform::forms::Timer Timer1 { this, "Timer1" };

private:
    void design() override;
    void Form_Load();
    void Timer1_Timer();

    int m_tick = 0;
};

} // namespace installer::setup
