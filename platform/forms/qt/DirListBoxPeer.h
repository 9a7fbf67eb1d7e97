#pragma once

#include "platform/forms/qt/WidgetPeer.h"

#include <string>
#include <vector>

namespace platform::forms {
class DirListBox;
}

namespace platform::forms::qt {

// The folder list: the current folder's path from the drive's root, one folder a
// row, then its subfolders indented below it. A double click or Enter on a row
// goes to that folder in the model.
class DirListBoxPeer : public WidgetPeer {
public:
    explicit DirListBoxPeer(DirListBox& folders);

    KeyRoute key_route(KeyStroke stroke) const override;
    void after_model_key(KeyStroke stroke) override;

protected:
    void apply(Aspect aspect) override;
    QPalette::ColorRole back_role() const override { return QPalette::Base; }
    QPalette::ColorRole fore_role() const override { return QPalette::Text; }
    bool fills_background() const override { return false; }

private:
    void open_row(int row);

    DirListBox& m_folders;
    std::vector<std::string> m_row_paths;
};

} // namespace platform::forms::qt
