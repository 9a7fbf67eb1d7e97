#pragma once

#include "platform/dhtml/Document.h"
#include "platform/dhtml/Navigator.h"
#include "platform/dhtml/PageLoader.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace platform::dhtml {

class DocumentObserver;

// The design view's engine as its host control sees it: the document and the
// members of the editing control (loading, the page as HTML, the dirty flag,
// the tag display switch, the page's name, printing). Changes are reported to
// the document's observers, synchronously.
class DesignEngine final : private Navigator {
public:
    // Prints a page: its HTML and its name. A backend's print service.
    using PrintHandler = std::function<void(const std::string& html, const std::string& title)>;

    // The body's content of a new document.
    static constexpr std::string_view k_new_body = "<P>&nbsp;</P>";

    // Starts with a new document.
    DesignEngine();
    DesignEngine(const DesignEngine&) = delete;
    DesignEngine& operator=(const DesignEngine&) = delete;

    // The whole page as HTML, with the generator meta tag in its head; a put
    // replaces the page (a change: the document is dirty afterwards).
    std::string DocumentHTML() const;
    void set_DocumentHTML(std::string_view html);
    // An empty page without path.
    void NewDocument();
    // Loads a file (a drive or native path, or a file:// address).
    // CurrentDocumentPath holds it afterwards, "" after a failure, which throws.
    void LoadDocument(std::string_view path);
    // Loads a file path, a file:// address or an http:// or https:// address; a
    // web address is given up after the web wait (PageLoader.h).
    void LoadURL(std::string_view address);
    void set_web_wait(std::chrono::milliseconds wait) { m_web_wait = wait; }
    // True after a change since the last load or new document.
    bool IsDirty() const { return m_document.dirty(); }
    const std::string& CurrentDocumentPath() const { return m_current_path; }
    // The tag display switch: the view shows the document's tags while true.
    bool ShowDetails() const { return m_show_details; }
    void set_ShowDetails(bool show);
    // The page's name: its title, else its address.
    std::string DocumentTitle() const;
    // Hands the page to the print handler; without one there is no printer.
    void PrintDocument();
    const PrintHandler& print_handler() const { return m_print_handler; }
    void set_print_handler(PrintHandler handler) { m_print_handler = std::move(handler); }

    // The document object model: activeElement, body, parentWindow, colours...
    Document& DOM() { return m_document; }
    const Document& DOM() const { return m_document; }

    void add_observer(DocumentObserver& observer) { m_document.add_observer(observer); }
    void remove_observer(DocumentObserver& observer) { m_document.remove_observer(observer); }

private:
    void navigate(std::string_view address) override;
    // Shows a freshly read page: not dirty, nothing unsaved, observers told.
    void show(DecodedPage page, std::string_view address);

    Document m_document;
    std::string m_current_path;
    std::string m_address;
    PrintHandler m_print_handler;
    std::chrono::milliseconds m_web_wait = k_web_wait;
    bool m_show_details = false;
};

}  // namespace platform::dhtml
