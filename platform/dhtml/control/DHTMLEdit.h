#pragma once

#include "platform/dhtml/DesignEngine.h"
#include "platform/dhtml/DocumentObserver.h"
#include "platform/dhtml/dialogs/FormsClipboard.h"
#include "platform/dhtml/dialogs/FormsEditingDialogs.h"
#include "platform/dhtml/editing/Editor.h"
#include "platform/forms/Control.h"
#include "platform/forms/Event.h"
#include "platform/forms/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::dhtml {

// The design view as a control of a window: it owns the design engine and offers
// the editing control's members by name. Its events (DisplayChanged, onclick,
// ondblclick, onkeyup, ShowContextMenu) are raised synchronously through the
// application's event dispatch; the host's focus events come from Control.
//
//   DHTMLEdit DHTMLEdit1 { this, "DHTMLEdit1" };
//   on(DHTMLEdit1.DisplayChanged, &Form1::DHTMLEdit1_DisplayChanged);
//   DHTMLEdit1.LoadDocument("C:\\site\\index.html");
class DHTMLEdit final : public forms::Control, private DocumentObserver {
public:
    DHTMLEdit(forms::Form* form, std::string name, forms::Control* container = nullptr);
    ~DHTMLEdit() override;

    // The whole page as HTML, generator meta tag included; a put replaces it.
    std::string DocumentHTML() const { return m_engine.DocumentHTML(); }
    void set_DocumentHTML(std::string_view html) { m_engine.set_DocumentHTML(html); }
    void NewDocument() { m_engine.NewDocument(); }
    // CurrentDocumentPath holds the path afterwards, "" after a failure.
    void LoadDocument(std::string_view path) { m_engine.LoadDocument(path); }
    void LoadURL(std::string_view address) { m_engine.LoadURL(address); }
    bool IsDirty() const { return m_engine.IsDirty(); }
    const std::string& CurrentDocumentPath() const { return m_engine.CurrentDocumentPath(); }
    // The tag display switch.
    bool ShowDetails() const { return m_engine.ShowDetails(); }
    void set_ShowDetails(bool show) { m_engine.set_ShowDetails(show); }
    // The page's name, read after LoadURL.
    std::string DocumentTitle() const { return m_engine.DocumentTitle(); }
    // Hands the page to the backend's print service.
    void PrintDocument() { m_engine.PrintDocument(); }
    Document& DOM() { return m_engine.DOM(); }
    const Document& DOM() const { return m_engine.DOM(); }
    DesignEngine& engine() { return m_engine; }
    // The selection, the commands, undo and redo of the page.
    editing::Editor& editor() { return m_editor; }

    // Runs an editing command (design_command:: numbers); a reading command
    // replies with its value as text. A command the view refuses throws
    // platform::Error.
    forms::Value ExecCommand(int command);
    forms::Value ExecCommand(int command, int option, const forms::Value& value);

    // After a change of the caret, the selection or the content.
    forms::Event<> DisplayChanged;
    forms::Event<> onclick;
    forms::Event<> ondblclick;
    forms::Event<> onkeyup;
    // The user asks for a context menu (right button) at xPos, yPos (twips).
    forms::Event<int, int> ShowContextMenu;

    bool takes_focus() const override { return true; }
    // Typing in the page: characters at the selection, Enter a new paragraph,
    // Backspace and Delete; Shift+Enter a line break, Ctrl+B, Ctrl+I and Ctrl+U
    // bold, italic and underline as the commands.
    void typed(int character) override;
    void key_pressed(forms::KeyStroke stroke) override;
    bool own_key(forms::KeyStroke stroke) override;
    void select(std::string_view text) override;
    // DocumentHTML, IsDirty, CurrentDocumentPath, ShowDetails, DocumentTitle,
    // bgColor, alinkColor, vlinkColor, parentWindow.location.href and
    // activeElement.MEMBER / body.MEMBER with MEMBER one of innerHTML, innerText,
    // id, tagName, onclick, ondblclick, onkeypress, onmousemove, onmouseout, and
    // style.cssText and the single style members (only cssText is written).
    forms::Value get(std::string_view property) const override;
    void set(std::string_view property, const forms::Value& value) override;
    // ExecCommand N [option value], LoadDocument, LoadURL, NewDocument,
    // PrintDocument.
    forms::Value call(std::string_view method, const std::vector<forms::Value>& args) override;

private:
    void display_changed() override;

    // Reading the location is no change, yet Window only hands it out writable.
    mutable DesignEngine m_engine;
    editing::Editor m_editor { m_engine };
    dialogs::FormsClipboard m_clipboard;
    dialogs::FormsEditingDialogs m_dialogs { *this };
};

} // namespace platform::dhtml
