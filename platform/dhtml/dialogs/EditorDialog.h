#pragma once

#include "platform/error/Error.h"
#include "platform/forms/Form.h"

#include <string>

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
    // Runs an apply step; true when it went through.
    template<class Step>
    bool attempt(Step step)
    {
        try {
            step();
            return true;
        } catch (const Error& error) {
            show_failure(error.description());
            return false;
        }
    }

private:
    void show_failure(const std::string& description);

    editing::Editor* m_editor = nullptr;
};

}  // namespace platform::dhtml::dialogs
