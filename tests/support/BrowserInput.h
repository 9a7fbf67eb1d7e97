#pragma once

#include "tests/support/BrowserWait.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPoint>
#include <QString>
#include <QVariantList>
#include <QWebEnginePage>
#include <QWidget>

// The user's input on a browser (Qt WebEngine) in tests, placed by the text the
// page shows.
namespace tessary_test {

// Where the browser shows a character of the first body text holding a text:
// just inside its left edge, where a click puts the caret before it. A null
// point when no text holds it.
inline QPoint point_of_text(QWebEnginePage& page, const QString& text, int character = 0)
{
    QVariantList box = run_script(page, QString(R"((function () {
        const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            const at = node.data.indexOf(%1);
            if (at < 0)
                continue;
            const range = document.createRange();
            range.setStart(node, at + %2);
            range.setEnd(node, at + %2 + 1);
            const r = range.getBoundingClientRect();
            return [r.left + 1, r.top + r.height / 2];
        }
        return null;
    })())").arg(QString::fromStdString("\"" + text.toStdString() + "\"")).arg(character)).toList();
    return box.size() == 2 ? QPoint(box[0].toInt(), box[1].toInt()) : QPoint();
}

// Drags a text over a widget and drops it at a point, as the window system
// hands a drag from another program.
inline void drop_text(QWidget& widget, QPoint at, const QString& text)
{
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &drop);
}

} // namespace tessary_test
