#pragma once

namespace platform::dhtml::editing {

class Editor;

// The editing control's own windows. Each opens (without waiting) on the
// editor it is given and applies what the user chooses through that editor.
class EditingDialogs {
public:
    virtual ~EditingDialogs() = default;

    virtual void find_text(Editor& editor) = 0;
    virtual void font(Editor& editor) = 0;
    virtual void hyperlink(Editor& editor) = 0;
    virtual void image(Editor& editor) = 0;
    virtual void properties(Editor& editor) = 0;
};

}  // namespace platform::dhtml::editing
