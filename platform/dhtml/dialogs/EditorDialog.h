#pragma once

#include "platform/error/Error.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"

#include <string>
#include <string_view>

namespace platform::dhtml::editing {
class Editor;
}

namespace platform::dhtml::dialogs {

// A window of the design view: it works on the editor that opened it last.
// open() shows it modal, owned by the design view's window, filled from the
// selection as it loads, and returns once it closes; Enter confirms and Escape
// cancels. A failure of what it applies is shown in a message box and the
// window stays open.
class EditorDialog : public forms::Form {
public:
    explicit EditorDialog(std::string name);

    void open(editing::Editor& editor, forms::Form& owner);

protected:
    editing::Editor& editor() { return *m_editor; }
    // Fills the controls from the editor's selection.
    virtual void fill() = 0;

    // The design values the windows share: a fixed dialog with a close box,
    // centred on the window that opened it, with the caption and the outer size
    // in twips.
    void design_window(std::string_view caption, int width, int height);
    // The default button, with its caption, and Cancel below it, at the right
    // edge from left.
    void design_buttons(forms::CommandButton& confirm, std::string_view caption, forms::CommandButton& cancel, int left);
    // What the default button does: runs the apply step, and closes the window
    // when it went through.
    template<class Step>
    void apply(Step step)
    {
        try {
            step();
        } catch (const Error& error) {
            show_failure(error.description());
            return;
        }
        unload();
    }
    // Cancel closes the window.
    void Cancel_Click() { unload(); }

private:
    void show_failure(const std::string& description);

    editing::Editor* m_editor = nullptr;
};

}  // namespace platform::dhtml::dialogs
