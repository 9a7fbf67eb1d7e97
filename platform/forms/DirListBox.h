#pragma once

#include "platform/forms/Control.h"

namespace platform::forms {

// The folder list: a current folder and its subfolders.
class DirListBox : public Control {
public:
    using Control::Control;

    // "C:\Program files" as it was set (a drive root keeps its backslash: "C:\").
    const std::string& Path() const { return m_path; }
    // A drive alone ("c:", "d: [data]") goes to its root. Raises Change when the
    // path differs. Error 76 "Path not found" for a folder that does not exist.
    void set_Path(std::string_view path);
    // The subfolders of the current folder, as full paths.
    int ListCount() const;
    std::string List(int index) const;

    Event<> Change;

    bool takes_focus() const override { return true; }
    // Goes into a subfolder (by name or full path), or to any folder by full path.
    bool choose(std::string_view item) override;
    Value get(std::string_view property) const override;
    void set(std::string_view property, const Value& value) override;

protected:
    void reset() override;

private:
    std::vector<std::string> subfolders() const;

    std::string m_path;
};

}  // namespace platform::forms
