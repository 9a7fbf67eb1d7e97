#pragma once

#include "platform/dhtml/DocumentObserver.h"
#include "platform/forms/qt/designview/PageRenderer.h"
#include "platform/forms/qt/designview/PositionMap.h"

#include <QTextEdit>
#include <memory>

namespace platform::dhtml {
class DesignEngine;
}
namespace platform::dhtml::editing {
class Editor;
class Selection;
}

namespace platform::forms::qt::designview {

// The design view's widget: shows the engine's page as rich text with a caret
// and a selection, and edits the page in place. The page stays the only truth:
// typing, Backspace, Delete and Enter go to the page through the editor (one
// undo step each), and the widget builds its text anew from the page after
// every change the page reports. Its own editing, pasting and dropping are
// shut off. The caret and the selection the user makes with the mouse and the
// arrow keys go to the editor as places in the page, and the editor's
// selection comes back as the widget's.
class DesignView final : public QTextEdit, private dhtml::DocumentObserver {
public:
    DesignView(dhtml::DesignEngine& engine, dhtml::editing::Editor& editor, QWidget* parent = nullptr);
    ~DesignView() override;

    // Builds the text from the page again and shows the editor's selection.
    void refresh();
    // Stops watching the page and editing it (the control's peer is gone; the
    // widget itself goes a little later).
    void detach();
    // Where the page's nodes stand in the widget's text.
    const PositionMap& position_map() const { return m_map; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData*) const override { return false; }
    void insertFromMimeData(const QMimeData*) override {}

private:
    void display_changed() override;
    // Runs an edit of the page; a refused edit (no place for text there)
    // leaves the page as it was, read afresh, so the widget shows it anew.
    template<class Edit>
    void edit(Edit action);
    // The widget's caret and selection, given to the editor.
    void selection_moved();
    // The editor's selection, shown by the widget.
    void show_selection();

    dhtml::DesignEngine* m_engine;  // null once detached
    dhtml::editing::Editor* m_editor;
    ImageCache m_images;
    std::unique_ptr<QTextDocument> m_page;
    PositionMap m_map;
    bool m_updating = false;  // the widget and the editor are being put in step
};

}  // namespace platform::forms::qt::designview
