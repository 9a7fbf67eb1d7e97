/*
 * Connects a TextBox model to a QLineEdit or, for a multi-line box, a QPlainTextEdit. The model
 * owns the text: apply_text sends each change through a TextMapping as a minimal edit, and
 * apply_selection maps model positions to widget positions. Caret moves and selections made in the
 * widget come back through selection_moved. The m_applying and m_following flags keep these two
 * directions from echoing each other.
 */
#include "platform/forms/qt/TextBoxPeer.h"

#include "platform/forms/TextBox.h"
#include "platform/forms/qt/TextMapping.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>

namespace platform::forms::qt {

namespace {

QWidget* make_widget(TextBox& box)
{
    QWidget* parent = WidgetPeer::parent_widget(box);
    if (!box.MultiLine())
        return new QLineEdit(parent);
    auto* editor = new QPlainTextEdit(parent);
    // Tab moves the focus instead of inserting a tab character.
    editor->setTabChangesFocus(true);
    return editor;
}

} // namespace

TextBoxPeer::TextBoxPeer(TextBox& box)
    : WidgetPeer(box, make_widget(box))
    , m_box(box)
    , m_mapping(box.MultiLine())
{
    widget()->setContextMenuPolicy(Qt::NoContextMenu);
    widget()->setAcceptDrops(false);
    if (auto* editor = qobject_cast<QPlainTextEdit*>(widget())) {
        editor->viewport()->setAcceptDrops(false);
        editor->setUndoRedoEnabled(false);
        // Both signals lead to selection_moved, which ignores changes made while the peer is
        // applying the model's state.
        QObject::connect(editor, &QPlainTextEdit::cursorPositionChanged, &m_context, [this] { selection_moved(); });
        QObject::connect(editor, &QPlainTextEdit::selectionChanged, &m_context, [this] { selection_moved(); });
    } else {
        auto* line = static_cast<QLineEdit*>(widget());
        QObject::connect(line, &QLineEdit::cursorPositionChanged, &m_context, [this] { selection_moved(); });
        QObject::connect(line, &QLineEdit::selectionChanged, &m_context, [this] { selection_moved(); });
    }
    apply_all();
}

KeyRoute TextBoxPeer::key_route(KeyStroke stroke) const
{
    // The model moves the caret by Left, Right, Home and End alone; the widget
    // selects with Shift, moves by words with Ctrl, and moves between lines.
    switch (stroke.key) {
    case key::Up:
    case key::Down:
    case key::PageUp:
    case key::PageDown:
        return KeyRoute::widget_with_events;
    case key::Left:
    case key::Right:
    case key::Home:
    case key::End:
        // With Shift held, the widget extends the selection itself, and the result reaches the
        // model through selection_moved.
        return stroke.shift == shift::none ? KeyRoute::model : KeyRoute::widget_with_events;
    default:
        return WidgetPeer::key_route(stroke);
    }
}

void TextBoxPeer::apply(Aspect aspect)
{
    switch (aspect) {
    case Aspect::text:
        apply_text();
        // A new text may have moved the caret, so the model's selection is applied again
        // afterwards.
        apply_selection();
        break;
    case Aspect::selection:
        // This is skipped while selection_moved is writing the widget's own selection to the
        // model, so the widget keeps its anchor and caret side.
        if (!m_following)
            apply_selection();
        break;
    case Aspect::style:
        apply_style();
        break;
    default:
        break;
    }
}

// Only the part that differs is replaced, so the view keeps its scroll position
// and the cost follows the change.
void TextBoxPeer::apply_text()
{
    std::optional<TextMapping::Edit> edit = m_mapping.update(m_box.Text());
    // No edit means the text is unchanged, and the widget and its scroll position are left as they
    // are.
    if (!edit)
        return;
    if (auto* editor = qobject_cast<QPlainTextEdit*>(widget())) {
        QTextCursor cursor(editor->document());
        cursor.setPosition(edit->from);
        cursor.setPosition(edit->to, QTextCursor::KeepAnchor);
        cursor.insertText(edit->text);
        return;
    }
    auto* line = static_cast<QLineEdit*>(widget());
    QString shown = line->text();
    // The edit is spliced into a copy of the line edit's text: "hello" with the edit {1, 3, "EY"}
    // becomes "hEYlo".
    shown.replace(edit->from, edit->to - edit->from, edit->text);
    line->setText(shown);
}

void TextBoxPeer::apply_selection()
{
    int start = m_mapping.to_widget(m_box.SelStart());
    // Each end is mapped on its own, because a CR LF between them shortens the range: in
    // multi-line "a\r\nb", SelStart 0 with SelLength 4 gives widget 0 to 3.
    int end = m_mapping.to_widget(m_box.SelStart() + m_box.SelLength());
    if (auto* editor = qobject_cast<QPlainTextEdit*>(widget())) {
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        editor->ensureCursorVisible();
    } else {
        auto* line = static_cast<QLineEdit*>(widget());
        if (end > start)
            line->setSelection(start, end - start);
        else
            line->setCursorPosition(start);
    }
}

void TextBoxPeer::apply_style()
{
    if (auto* editor = qobject_cast<QPlainTextEdit*>(widget())) {
        int bars = m_box.ScrollBars();
        // In ScrollBars, the value 1 gives a horizontal bar with no wrapping and 2 gives a
        // vertical bar, so 3 gives both bars with no wrapping.
        editor->setLineWrapMode(bars & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        editor->setHorizontalScrollBarPolicy(bars & 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        editor->setVerticalScrollBarPolicy(bars & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // The model edits; the widget selects and shows the caret.
        editor->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        return;
    }
    auto* line = static_cast<QLineEdit*>(widget());
    line->setReadOnly(m_box.Locked());
}

void TextBoxPeer::selection_moved()
{
    // Selection changes caused by applying the model's state are not written back.
    if (m_applying)
        return;
    int anchor = 0;
    int position = 0;
    if (auto* editor = qobject_cast<QPlainTextEdit*>(widget())) {
        anchor = editor->textCursor().anchor();
        position = editor->textCursor().position();
    } else {
        auto* line = static_cast<QLineEdit*>(widget());
        position = line->cursorPosition();
        // QLineEdit reports no anchor, so the anchor is taken as the end of the selection opposite
        // the caret.
        anchor = line->hasSelectedText()
            ? (line->selectionStart() == position ? line->selectionEnd() : line->selectionStart())
            : position;
    }
    int start = m_mapping.to_model(std::min(anchor, position));
    int end = m_mapping.to_model(std::max(anchor, position));
    if (start == m_box.SelStart() && end - start == m_box.SelLength())
        return;
    // State, not an event: the widget keeps its own selection (and the side its
    // caret is on) while the model follows.
    m_following = true;
    m_box.set_SelStart(start);
    m_box.set_SelLength(end - start);
    m_following = false;
}

} // namespace platform::forms::qt
