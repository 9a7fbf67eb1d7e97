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
    m_document.content_changed();
}

void DesignEngine::NewDocument()
{
    m_current_path.clear();
    show(new_page(), "");
}

void DesignEngine::LoadDocument(std::string_view path)
{
    if (is_web_address(path)) {
        m_current_path.clear();
        throw Error(error_number::invalid_call, "DHTMLEdit", "LoadDocument reads files; use LoadURL for web addresses.");
    }
    std::string text;
    try {
        text = read_page(path);
    } catch (...) {
        m_current_path.clear();
        throw;
    }
    m_current_path = path;
    show(std::move(text), path);
}

void DesignEngine::LoadURL(std::string_view address)
{
    std::string text;
    try {
        text = read_page(address);
    } catch (...) {
        m_current_path.clear();
        throw;
    }
    m_current_path = address;
    show(std::move(text), address);
}

void DesignEngine::navigate(std::string_view address)
{
    LoadURL(address);
}

void DesignEngine::show(std::string html, std::string_view address)
{
    m_document.load(std::move(html));
    m_address = address;
    m_document.parentWindow().set_current_address(address);
    m_document.set_dirty(false);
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
    return title.empty() ? m_address : title;
}

void DesignEngine::PrintDocument()
{
    if (!m_print_handler)
        throw Error(error_number::invalid_call, "DHTMLEdit", "No printer is available.");
    m_print_handler(DocumentHTML(), DocumentTitle());
}

}  // namespace platform::dhtml
