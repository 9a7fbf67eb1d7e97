// The openers of the secondary windows. show_dialog shows a window owned by the
// main window and then disables the main window until a window unloads; two menu
// items open their window without disabling it.

#include "editor/dialogs/Form10.h"
#include "editor/dialogs/Form12.h"
#include "editor/dialogs/Form14.h"
#include "editor/dialogs/Form15.h"
#include "editor/dialogs/Form16.h"
#include "editor/dialogs/Form17.h"
#include "editor/dialogs/Form18.h"
#include "editor/dialogs/Form19.h"
#include "editor/dialogs/Form2.h"
#include "editor/dialogs/Form20.h"
#include "editor/dialogs/Form21.h"
#include "editor/dialogs/Form22.h"
#include "editor/dialogs/Form23.h"
#include "editor/dialogs/Form24.h"
#include "editor/dialogs/Form25.h"
#include "editor/dialogs/Form4.h"
#include "editor/dialogs/Form6.h"
#include "editor/dialogs/Form7.h"
#include "editor/dialogs/Form9.h"
#include "editor/main-window/Form1.h"
#include "platform/forms/ErrorMode.h"

namespace editor {

namespace {

enum class Opening {
    dialog, // show_dialog
    owned, // owned by the main window, which stays enabled
    unowned, // without owner, the main window stays enabled
};

template<class F> Form& window()
{
    return form<F>();
}

// A button, menu item or box whose Click opens a window.
struct Opener {
    std::string_view control;
    Form& (*window)();
    Opening opening;
    ErrorMode mode;
};

constexpr Opener k_openers[] = {
    { "fgf4", &window<Form2>, Opening::dialog, ErrorMode::none },
    { "rtyrty5", &window<Form4>, Opening::dialog, ErrorMode::none },
    { "Command63", &window<Form6>, Opening::dialog, ErrorMode::none },
    { "dgdg", &window<Form6>, Opening::owned, ErrorMode::none },
    { "gdhd784", &window<Form7>, Opening::dialog, ErrorMode::none },
    { "Command58", &window<Form9>, Opening::dialog, ErrorMode::none },
    { "dg36h", &window<Form10>, Opening::dialog, ErrorMode::none },
    { "Command55", &window<Form12>, Opening::dialog, ErrorMode::none },
    { "Command23", &window<Form14>, Opening::dialog, ErrorMode::skip },
    { "Command73", &window<Form15>, Opening::dialog, ErrorMode::skip },
    { "Command57", &window<Form16>, Opening::dialog, ErrorMode::none },
    { "rgrst356", &window<Form16>, Opening::dialog, ErrorMode::none },
    { "Command45", &window<Form17>, Opening::dialog, ErrorMode::none },
    { "gh", &window<Form18>, Opening::dialog, ErrorMode::none },
    { "Command65", &window<Form19>, Opening::dialog, ErrorMode::none },
    { "cvvc", &window<Form20>, Opening::dialog, ErrorMode::none },
    { "Command41", &window<Form21>, Opening::dialog, ErrorMode::none },
    { "Text5", &window<Form21>, Opening::dialog, ErrorMode::none },
    { "dtye", &window<Form21>, Opening::unowned, ErrorMode::none },
    { "rstra54", &window<Form22>, Opening::dialog, ErrorMode::none },
    { "Command68", &window<Form23>, Opening::dialog, ErrorMode::none },
    { "Command40", &window<Form24>, Opening::dialog, ErrorMode::none },
    { "Command56", &window<Form25>, Opening::dialog, ErrorMode::none },
};

} // namespace

// A window that failed to show leaves the main window enabled: the failure ends
// the step before the disabling.
void Form1::show_dialog(Form& window)
{
    window.show(*this);
    set_Enabled(false);
}

void Form1::wire_dialog_openers()
{
    for (const Opener& entry : k_openers) {
        find(entry.control)->Click = [this, entry] {
            Form& opened = entry.window();
            switch (entry.opening) {
            case Opening::dialog:
                if (entry.mode == ErrorMode::none) {
                    show_dialog(opened);
                } else {
                    // The show and the disabling are guarded one by one; the main
                    // window is disabled only while the window stands open.
                    skip([&] { opened.show(*this); });
                    skip([&] {
                        if (opened.loaded() && opened.Visible())
                            set_Enabled(false);
                    });
                }
                break;
            case Opening::owned:
                opened.show(*this);
                break;
            case Opening::unowned:
                opened.show();
                break;
            }
        };
    }
}

} // namespace editor
