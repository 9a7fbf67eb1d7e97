/*
 * A test base that builds a DesignView widget on its own DesignEngine and Editor, shows it and
 * gives it focus. It offers helpers to load a body and to read the page's HTML, the widget's text
 * and the selection. Further helpers turn text positions into click points and save screenshots.
 */
#pragma once

#include "platform/dhtml/DesignEngine.h"
#include "platform/dhtml/editing/Editor.h"
#include "platform/dhtml/editing/Range.h"
#include "platform/forms/qt/designview/DesignView.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

namespace designview_test {

using namespace platform;
using platform::forms::qt::designview::DesignView;

// A design view widget on an engine and its editor, shown offscreen.
class DesignViewFixture : public ::testing::Test {
protected:
    DesignViewFixture()
    {
        // The engine and editor are declared before m_view, so they exist when the view is built;
        // m_view is destroyed first, so they also outlive it.
        m_view = std::make_unique<DesignView>(m_engine, m_editor);
        m_view->resize(640, 480);
        m_view->show();
        m_view->setFocus();
        QApplication::processEvents();
    }

    void load(std::string_view body)
    {
        // Wraps the body in a page whose head has the title "t". The engine gets the page first,
        // then the editor is told the document changed, then the view redraws.
        m_engine.set_DocumentHTML("<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>" + std::string(body) + "</BODY></HTML>");
        m_editor.document_replaced();
        m_view->refresh();
    }
    std::string body() { return m_engine.DOM().body()->innerHTML(); }
    QString shown() { return m_view->document()->toPlainText(); }
    std::string selected_text() { return dhtml::editing::selected_text(m_editor.selection()); }

    // The middle of the character at a position of the widget's text, in viewport coordinates.
    QPoint point_of(int position)
    {
        QTextCursor cursor(m_view->document());
        cursor.setPosition(position);
        QRect left = m_view->cursorRect(cursor);
        return QPoint(left.x() + 1, left.center().y());
    }
    // Gives -1 when the text is not shown.
    int position_of(const QString& text) { return static_cast<int>(shown().indexOf(text)); }
    void click_at(int position)
    {
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, point_of(position));
    }

    void save_screenshot(const QString& name)
    {
        // SCREENSHOT_DIR is created if needed, and the saved image is the widget's current look.
        QDir().mkpath(SCREENSHOT_DIR);
        m_view->grab().save(QString(SCREENSHOT_DIR) + "/" + name);
    }

    dhtml::DesignEngine m_engine;
    dhtml::editing::Editor m_editor { m_engine };
    std::unique_ptr<DesignView> m_view;
};

}  // namespace designview_test
