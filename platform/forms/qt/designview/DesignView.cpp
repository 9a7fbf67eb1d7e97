/*
 * Keeps a QTextEdit in step with a page held by the design engine. refresh renders the engine's
 * DOM into a new text document together with a position map, and show_selection turns the editor's
 * selection into a text cursor. selection_moved maps the widget's cursor back to page positions.
 * Keys and input-method text go to the editor's typing functions through edit. The page's change
 * report returns through display_changed as a new refresh, and m_updating stops the two directions
 * from feeding each other.
 */
#include "platform/forms/qt/designview/DesignView.h"

#include "platform/dhtml/DesignEngine.h"
#include "platform/dhtml/editing/Editor.h"
#include "platform/dhtml/editing/Selection.h"
#include "platform/dhtml/typing/Typing.h"
#include "platform/error/Error.h"
#include "platform/files/DrivePath.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <filesystem>

namespace platform::forms::qt::designview {

using dhtml::editing::Selection;

namespace {

// The folder of the page's file, where its relative image addresses start.
std::string base_folder(const std::string& page_path)
{
    // A page with no file gives an empty folder.
    if (page_path.empty())
        return {};
    std::string native = page_path;
    if (native.starts_with("file://"))
        native = native.substr(7);
    native = files::native_path(native);
    return std::filesystem::path(native).parent_path().string();
}

bool is_navigation(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// Text a key types: printable characters without Ctrl or Alt.
bool types_text(const QKeyEvent& event)
{
    // A Ctrl, Alt or Meta chord types nothing. Neither do control characters such as Tab (9) and
    // Escape (27), or DEL (127).
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c.unicode() < 32 || c.unicode() == 127)
            return false;
    }
    return true;
}

}  // namespace

DesignView::DesignView(dhtml::DesignEngine& engine, dhtml::editing::Editor& editor, QWidget* parent)
    : QTextEdit(parent), m_engine(&engine), m_editor(&editor)
{
    // The widget's own undo, drops and context menu are off. Undo belongs to the editor, and a
    // drop would change the text without going through the page.
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setTabChangesFocus(true);
    setLineWrapMode(QTextEdit::WidgetWidth);
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] { selection_moved(); });
    connect(this, &QTextEdit::selectionChanged, this, [this] { selection_moved(); });
    m_engine->add_observer(*this);
    refresh();
}

DesignView::~DesignView()
{
    detach();
}

void DesignView::detach()
{
    if (m_engine)
        m_engine->remove_observer(*this);
    m_engine = nullptr;
    m_editor = nullptr;
    m_map.clear();
}

void DesignView::refresh()
{
    if (!m_engine)
        return;
    RenderOptions options { m_engine->ShowDetails(), base_folder(m_engine->CurrentDocumentPath()) };
    RenderedPage page = PageRenderer(options, m_images).render(m_engine->DOM());
    // Saved before the document swap and restored after it, so a rebuild keeps the view where it
    // was.
    int scrolled = verticalScrollBar()->value();
    m_updating = true;
    // The widget moves to the new document before m_page releases the old one, so it never shows a
    // freed document. m_updating keeps the cursor signals of the swap away from the editor.
    setDocument(page.document.get());
    m_page = std::move(page.document);
    m_map = std::move(page.map);
    QPalette colours = palette();
    // A page without a valid background paints white.
    colours.setColor(QPalette::Base, page.background.isValid() ? page.background : QColor(Qt::white));
    setPalette(colours);
    m_updating = false;
    show_selection();
    verticalScrollBar()->setValue(scrolled);
    ensureCursorVisible();
}

void DesignView::display_changed()
{
    if (!m_updating)
        refresh();
}

void DesignView::show_selection()
{
    Selection selection = m_editor->selection();
    QTextCursor cursor(document());
    cursor.setPosition(m_map.document_position(selection.anchor()));
    cursor.setPosition(m_map.document_position(selection.focus()), QTextCursor::KeepAnchor);
    // Guarded so that setting the cursor does not return through selection_moved as a new
    // selection.
    m_updating = true;
    setTextCursor(cursor);
    m_updating = false;
}

void DesignView::selection_moved()
{
    if (m_updating || !m_editor)
        return;
    QTextCursor cursor = textCursor();
    Selection selection(m_map.page_position(cursor.anchor()), m_map.page_position(cursor.position()));
    // A cursor place the map cannot tie to a node, or a selection the editor already has, is not
    // sent.
    if (!selection.anchor().node || !selection.focus().node || selection == m_editor->selection())
        return;
    // A change report the editor raises while taking the selection does not trigger a rebuild
    // through display_changed.
    m_updating = true;
    m_editor->set_selection(selection);
    m_updating = false;
}

template<class Edit>
void DesignView::edit(Edit action)
{
    if (!m_editor)
        return;
    try {
        action(*m_editor);
    } catch (const Error&) {
        // No place for that edit here. The editor put the page back by reading
        // it again, which it does not report: the nodes shown are new ones.
        refresh();
    }
}

void DesignView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // These edits reach the editor whatever the modifiers. Shift+Enter breaks the line, and plain
    // Enter starts a paragraph.
    case Qt::Key_Backspace:
        edit(dhtml::typing::delete_backward);
        return;
    case Qt::Key_Delete:
        edit(dhtml::typing::delete_forward);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers() & Qt::ShiftModifier)
            edit(dhtml::typing::insert_line_break);
        else
            edit(dhtml::typing::insert_paragraph);
        return;
    default:
        break;
    }
    // Arrows and paging keys move the widget's own cursor, whose signals then carry the new place
    // to the editor.
    if (is_navigation(event->key())) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    if (types_text(*event)) {
        std::string typed = event->text().toStdString();
        edit([&](dhtml::editing::Editor& editor) { dhtml::typing::insert_text(editor, typed); });
        return;
    }
    // An ignored key travels on to the parent widget.
    event->ignore();
}

void DesignView::inputMethodEvent(QInputMethodEvent* event)
{
    // Only committed text is typed, and the event is accepted either way.
    if (!event->commitString().isEmpty()) {
        std::string typed = event->commitString().toStdString();
        edit([&](dhtml::editing::Editor& editor) { dhtml::typing::insert_text(editor, typed); });
    }
    event->accept();
}

}  // namespace platform::forms::qt::designview
