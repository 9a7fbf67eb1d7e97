#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Timer.h"
#include "platform/forms/Value.h"

namespace editor {

using namespace platform::forms;

// The splash: its timer counts ticks, shows the main window at the third and
// closes the splash at the tenth.
class Form3 : public Form {
public:
    Form3();

    Image Image1 { this, "Image1" };
    Image Image2 { this, "Image2" };
    Label Label1 { this, "Label1" };
    Label Label2 { this, "Label2" };
    Label Label3 { this, "Label3" };
    Label Label4 { this, "Label4" };
    Timer Timer1 { this, "Timer1" };

private:
    void design() override;
    void Timer1_Timer();

    // Empty (0) when the window loads.
    long m_ticks = 0;
};

} // namespace editor
