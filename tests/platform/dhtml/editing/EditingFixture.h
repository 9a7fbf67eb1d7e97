/*
 * Gives editing tests an engine, an editor bound to it, a clipboard kept in two strings and an
 * observer that counts the engine's display changes. load replaces the page, clears its dirty
 * flag, tells the editor the document was replaced and zeroes the count. select also zeroes the
 * count, so a test's count covers only its own later steps. page and selected read results back by
 * serializing the document and the editor's selection.
 */
#pragma once

#include "platform/dhtml/DesignEngine.h"
#include "platform/dhtml/DocumentObserver.h"
#include "platform/dhtml/editing/Clipboard.h"
#include "platform/dhtml/editing/DesignCommand.h"
#include "platform/dhtml/editing/Editor.h"
#include "platform/dhtml/editing/Range.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace platform::dhtml::editing {

class MemoryClipboard final : public Clipboard {
public:
    // Each put replaces both strings, so html and text always return copies of the last put only.
    void put(std::string_view html, std::string_view text) override
    {
        m_html = html;
        m_text = text;
    }
    std::string html() const override { return m_html; }
    std::string text() const override { return m_text; }

    std::string m_html;
    std::string m_text;
};

class DisplayCounter final : public DocumentObserver {
public:
    void display_changed() override { ++count; }
    int count = 0;
};

// An engine on a page, its editor and a clipboard in memory.
class EditingFixture {
protected:
    // The editor keeps the clipboard's address, and the counter stays registered until the
    // destructor removes it, before any member is destroyed.
    EditingFixture()
    {
        m_editor.set_clipboard(&m_clipboard);
        m_engine.add_observer(m_counter);
    }
    ~EditingFixture() { m_engine.remove_observer(m_counter); }

    void load(std::string_view page)
    {
        m_engine.set_DocumentHTML(page);
        // A freshly loaded page starts clean, so a later dirty check reflects only the test's own
        // edits.
        m_engine.DOM().set_dirty(false);
        // The editor is told after the page is loaded, so it drops any selection into the old
        // tree.
        m_editor.document_replaced();
        m_counter.count = 0;
    }
    std::string page() { return m_engine.DOM().serialize(); }
    std::string selected() { return selected_html(m_editor.selection()); }
    // Selects a visible text; with caret, the caret before its first character.
    void select(std::string_view text, bool caret = false)
    {
        m_editor.select_text(text);
        // The caret goes at the start of the found text, which is the place a drop falls just
        // before.
        if (caret)
            m_editor.set_selection(Selection::caret(m_editor.selection().start()));
        m_counter.count = 0;
    }
    std::optional<std::string> run(int command, std::string_view value = {})
    {
        return m_editor.exec_command(command, value);
    }

    // m_engine must stay declared before m_editor, because m_editor's initializer takes it and
    // members are built in declaration order.
    DesignEngine m_engine;
    Editor m_editor { m_engine };
    MemoryClipboard m_clipboard;
    DisplayCounter m_counter;
};

}  // namespace platform::dhtml::editing
