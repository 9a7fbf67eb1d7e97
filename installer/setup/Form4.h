#pragma once

#include "platform/com/Object.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Timer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace installer::setup {

// Page 4, the installation: a 300-ms timer runs the schedule (media check,
// folders, copies, module registration, version check), then the finish page
// follows.
class Form4 : public platform::forms::Form {
public:
    Form4();

    platform::forms::Image Image1 { this, "Image1" };
    platform::forms::Frame Frame1 { this, "Frame1" };
    platform::forms::ListBox List1 { this, "List1", &Frame1 };
    platform::forms::Timer Timer1 { this, "Timer1" };

    // The Windows version as a whole number, set by the version check.
    std::int32_t osver = 0;

private:
    void design() override;
    void Form_Load();
    void Timer1_Timer();

    // The steps of the schedule.
    void check_media();
    void make_folders();
    void copy_modules();
    void register_modules();
    void check_version();
    void finish_installation();
    // "TITLE" followed by WinKind, a blank and WinVer, both asked anew.
    std::string system_line(std::string_view title);
    // Calls a member of os through its dispatch interface; error 91 when the
    // control could not be created.
    platform::com::Value ask(platform::com::DispId id);

    // The OS version control, created with the page ("os.version").
    std::optional<platform::com::Object> os;
    int m_tick = 0;
};

} // namespace installer::setup
