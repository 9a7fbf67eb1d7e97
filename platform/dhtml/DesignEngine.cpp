/*
 * Runs the design view's document for its host control. Pages come in through new, file and web
 * loads, all of which go through show. show replaces the content, sets the encoding and address,
 * clears the dirty and unsaved flags and notifies observers. The engine serves as its window's
 * navigator, so navigation in the page becomes LoadURL.
 */
#include "platform/dhtml/DesignEngine.h"

#include "platform/dhtml/PageLoader.h"
#include "platform/error/Error.h"

namespace platform::dhtml {

namespace {

std::string new_page()
{
    return "<HTML><HEAD>\r\n" + std::string(Document::k_generator_meta_tag) + "\r\n<TITLE></TITLE></HEAD>\r\n<BODY>" +
           std::string(DesignEngine::k_new_body) + "</BODY></HTML>\r\n";
}

}  // namespace

DesignEngine::DesignEngine()
{
    // Registering as navigator routes the window's navigation requests to navigate, and from there
    // to LoadURL.
    m_document.parentWindow().set_navigator(this);
    m_document.load(new_page());
}

std::string DesignEngine::DocumentHTML() const
{
    return m_document.serialize_with_generator();
}

void DesignEngine::set_DocumentHTML(std::string_view html)
{
    m_document.load(std::string(html));
    // Unlike show, a put reports a content change and leaves the dirty flag alone, so the page
    // counts as edited.
    m_document.content_changed();
}

void DesignEngine::NewDocument()
{
    m_current_path.clear();
    show({ new_page(), PageEncoding() }, "");
}

void DesignEngine::LoadDocument(std::string_view path)
{
    if (is_web_address(path)) {
        // A web address is refused, and the path is cleared before throwing, as on any failure.
        m_current_path.clear();
        throw Error(error_number::invalid_call, "DHTMLEdit", "LoadDocument reads files; use LoadURL for web addresses.");
    }
    DecodedPage page;
    try {
        page = read_page(path);
    } catch (...) {
        // The old path is cleared and the read error passes on; the path is set only after a read
        // succeeds.
        m_current_path.clear();
        throw;
    }
    m_current_path = path;
    show(std::move(page), path);
}

void DesignEngine::LoadURL(std::string_view address)
{
    DecodedPage page;
    try {
        page = read_page(address, m_web_wait);
    } catch (...) {
        m_current_path.clear();
        throw;
    }
    m_current_path = address;
    show(std::move(page), address);
}

void DesignEngine::navigate(std::string_view address)
{
    LoadURL(address);
}

void DesignEngine::show(DecodedPage page, std::string_view address)
{
    m_document.load(std::move(page.text));
    m_document.set_encoding(std::move(page.encoding));
    m_address = address;
    m_document.parentWindow().set_current_address(address);
    // Clearing the flags after load keeps a freshly loaded page from counting as changed.
    m_document.set_dirty(false);
    m_document.set_unsaved(false);
    m_document.notify_display_changed();
}

void DesignEngine::set_ShowDetails(bool show)
{
    m_show_details = show;
    m_document.notify_display_changed();
}

std::string DesignEngine::DocumentTitle() const
{
    std::string title = m_document.title();
    // A page with an empty title is named by its address, which is empty for a new page.
    return title.empty() ? m_address : title;
}

void DesignEngine::PrintDocument()
{
    if (!m_print_handler)
        throw Error(error_number::invalid_call, "DHTMLEdit", "No printer is available.");
    m_print_handler(DocumentHTML(), DocumentTitle());
}

}  // namespace platform::dhtml
