/*
 * Gives view tests a DesignView over an engine and its editor, with helpers that drive the engine
 * on one side and read the browser on the other. A test changes the page through m_engine and
 * m_editor, calls settle so the view catches up, then compares what the engine holds (body,
 * selected_text) with what the browser shows (script, shown_dom, shown_text). The constructor and
 * each page load end by settling, so a test can read the browser straight after them.
 */
#pragma once

#include "platform/dhtml/DesignEngine.h"
#include "platform/dhtml/editing/Editor.h"
#include "platform/dhtml/editing/Range.h"
#include "platform/dhtml/qt/DesignView.h"
#include "tests/support/BrowserWait.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

namespace view_test {

using namespace platform;
using platform::dhtml::qt::DesignView;
using tessary_test::k_browser_wait_ms;
using tessary_test::run_script;
using tessary_test::settled_picture;
using tessary_test::wait_until;

// The browser's tree as text: elements with their attributes in name order,
// adjacent texts as one, comments; the same page shown the same way gives the
// same text.
inline QString dom_text(QWebEnginePage& page)
{
    // Adjacent text nodes are gathered into one string before anything is written, so text split
    // over several nodes and the same text in one node come out alike. Empty text is dropped, and
    // nodes that are not elements, texts or comments, such as a doctype, write nothing but still
    // close off the text before them.
    return run_script(page, R"((function () {
        function write(node) {
            let out = '';
            let text = null;
            for (let child = node.firstChild; child; child = child.nextSibling) {
                if (child.nodeType === Node.TEXT_NODE) {
                    text = (text || '') + child.data;
                    continue;
                }
                if (text !== null && text !== '')
                    out += JSON.stringify(text);
                text = null;
                if (child.nodeType === Node.COMMENT_NODE) {
                    out += '<!--' + child.data + '-->';
                } else if (child.nodeType === Node.ELEMENT_NODE) {
                    const attributes = [...child.attributes].map(a => a.name + '=' + JSON.stringify(a.value)).sort();
                    out += '<' + child.localName + (attributes.length ? ' ' + attributes.join(' ') : '') + '>' +
                        write(child) + '</' + child.localName + '>';
                }
            }
            if (text !== null && text !== '')
                out += JSON.stringify(text);
            return out;
        }
        return write(document);
    })())").toString();
}

// A design view on an engine and its editor, shown offscreen.
class ViewFixture : public ::testing::Test {
protected:
    // m_engine and m_editor are initialised before this body runs, since members are built in
    // declaration order, so the view can take them.
    ViewFixture()
    {
        m_view = std::make_unique<DesignView>(m_engine, m_editor);
        m_view->resize(800, 600);
        m_view->show();
        // Each test starts with the browser already caught up with the engine.
        settle();
    }

    // Waits until the browser shows the page as the engine holds it.
    void settle()
    {
        // Pending Qt events are handled once before settled() is polled. A failed wait is recorded
        // through EXPECT, so the test goes on.
        QApplication::processEvents();
        EXPECT_TRUE(wait_until([&] { return m_view->settled(); }));
    }
    void load_page(std::string_view page)
    {
        m_engine.set_DocumentHTML(page);
        // The editor hears of the new document only after the engine holds it; settle then waits
        // for the browser to show it.
        m_editor.document_replaced();
        settle();
    }
    void load(std::string_view body)
    {
        // For example, load("<P>a</P>") loads
        // <HTML><HEAD><TITLE>t</TITLE></HEAD><BODY><P>a</P></BODY></HTML>.
        load_page("<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>" + std::string(body) + "</BODY></HTML>");
    }
    // Reads the engine's body, not the browser's; set it beside shown_dom or shown_text to see
    // whether the two agree.
    std::string body() { return m_engine.DOM().body()->innerHTML(); }
    QVariant script(const QString& text) { return run_script(*m_view->page(), text); }
    QString shown_dom() { return dom_text(*m_view->page()); }
    // The text the browser shows in the body.
    QString shown_text() { return script("document.body.innerText").toString(); }
    // Taken from the editor's selection, not from the browser's.
    std::string selected_text() { return dhtml::editing::selected_text(m_editor.selection()); }

    // Creates the directory when needed; a failed save adds a failure naming the file without
    // stopping the test.
    static void save_screenshot(const QImage& image, const QString& name)
    {
        QDir().mkpath(SCREENSHOT_DIR);
        EXPECT_TRUE(image.save(QString(SCREENSHOT_DIR) + "/" + name)) << name.toStdString();
    }

    // m_editor is built from m_engine, so m_engine must stay declared before it; m_view, declared
    // last, is destroyed first.
    dhtml::DesignEngine m_engine;
    dhtml::editing::Editor m_editor { m_engine };
    std::unique_ptr<DesignView> m_view;
};

}  // namespace view_test
