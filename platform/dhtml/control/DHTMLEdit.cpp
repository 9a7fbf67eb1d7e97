/*
 * Exposes the design engine and its editor as a named control. get, set and call try the control's
 * own table first, then parentWindow.location.href, then the document colours, then activeElement.
 * or body. paths into element and inline style members, and fall back to Control. Keyboard input
 * arrives through typed, key_pressed and own_key, and goes to the typing functions or to the
 * editor's commands. The constructor wires the host's mouse and key events to the control's
 * events. It also registers the control as the engine's observer, which the destructor undoes, and
 * gives the editor its clipboard and dialogs.
 */
#include "platform/dhtml/control/DHTMLEdit.h"

#include "platform/dhtml/ElementStyle.h"
#include "platform/dhtml/editing/DesignCommand.h"
#include "platform/dhtml/typing/Typing.h"
#include "platform/error/Error.h"
#include "platform/forms/Application.h"
#include "platform/forms/Keys.h"
#include "platform/forms/Members.h"
#include "platform/forms/Services.h"
#include "platform/text/Utf8.h"

#include <optional>

namespace platform::dhtml {

namespace {

using forms::invoke;
using forms::is_member;
using forms::read;
using forms::Value;
using forms::write;

// "activeElement.innerHTML" -> the element and "innerHTML".
struct ElementPath {
    Element* element = nullptr;
    std::string_view member;
};

std::optional<ElementPath> element_path(const Document& document, std::string_view path)
{
    // Each owner prefix is tried in turn, compared by is_member. A path no longer than the prefix,
    // such as "body." alone, never matches. "body.innerHTML" gives the body element and
    // "innerHTML".
    for (std::string_view owner : { std::string_view("activeElement."), std::string_view("body.") }) {
        if (path.size() <= owner.size() || !is_member(path.substr(0, owner.size()), owner))
            continue;
        Element* element = owner == "body." ? document.body() : document.activeElement();
        // A matching prefix whose element does not exist is an error rather than a fall-through to
        // Control.
        if (!element)
            throw Error(error_number::object_not_set, "DHTMLEdit");
        return ElementPath { element, path.substr(owner.size()) };
    }
    return std::nullopt;
}

// innerHTML as a script reads and puts it: without the code view's cache.
constexpr auto k_inner_html = static_cast<std::string (Element::*)() const>(&Element::innerHTML);
// The casts pick one overload of innerHTML and set_innerHTML by signature, since a member pointer
// to an overloaded name needs one.
constexpr auto k_set_inner_html = static_cast<void (Element::*)(std::string_view)>(&Element::set_innerHTML);

// tagName has no writer, so it can only be read.
constexpr forms::Property<Element> k_element_members[] = {
    { "innerHTML", read<k_inner_html>, write<k_set_inner_html> },
    { "innerText", read<&Element::innerText>, write<&Element::set_innerText> },
    { "id", read<&Element::id>, write<&Element::set_id> },
    { "tagName", read<&Element::tagName> },
    { "onclick", read<&Element::onclick>, write<&Element::set_onclick> },
    { "ondblclick", read<&Element::ondblclick>, write<&Element::set_ondblclick> },
    { "onkeypress", read<&Element::onkeypress>, write<&Element::set_onkeypress> },
    { "onmousemove", read<&Element::onmousemove>, write<&Element::set_onmousemove> },
    { "onmouseout", read<&Element::onmouseout>, write<&Element::set_onmouseout> },
};

// The inline style members a script reads; cssText is also written.
constexpr std::string_view k_style = "style.";

// Only cssText has a writer; set() checks for the writer before it writes.
constexpr forms::Property<ElementStyle> k_style_members[] = {
    { "cssText", read<&ElementStyle::cssText>, write<&ElementStyle::set_cssText> },
    { "lineHeight", read<&ElementStyle::lineHeight> },
    { "wordSpacing", read<&ElementStyle::wordSpacing> },
    { "letterSpacing", read<&ElementStyle::letterSpacing> },
    { "textDecorationOverline", read<&ElementStyle::textDecorationOverline> },
    { "textDecorationLineThrough", read<&ElementStyle::textDecorationLineThrough> },
    { "borderLeftColor", read<&ElementStyle::borderLeftColor> },
    { "borderRightColor", read<&ElementStyle::borderRightColor> },
    { "borderBottomColor", read<&ElementStyle::borderBottomColor> },
    { "borderTopColor", read<&ElementStyle::borderTopColor> },
    { "borderLeftWidth", read<&ElementStyle::borderLeftWidth> },
    { "borderRightWidth", read<&ElementStyle::borderRightWidth> },
    { "borderBottomWidth", read<&ElementStyle::borderBottomWidth> },
    { "borderTopWidth", read<&ElementStyle::borderTopWidth> },
};

// "style.cssText" -> "cssText"; nothing for a member that is not the style's.
std::optional<std::string_view> style_member_name(std::string_view member)
{
    // The member must be longer than the prefix. "style.lineHeight" gives "lineHeight", and
    // "style." alone gives nothing.
    if (member.size() <= k_style.size() || !is_member(member.substr(0, k_style.size()), k_style))
        return std::nullopt;
    return member.substr(k_style.size());
}

// Page colours, reached by their bare names on the document.
constexpr forms::Property<Document> k_document_colours[] = {
    { "bgColor", read<&Document::bgColor>, write<&Document::set_bgColor> },
    { "alinkColor", read<&Document::alinkColor>, write<&Document::set_alinkColor> },
    { "vlinkColor", read<&Document::vlinkColor>, write<&Document::set_vlinkColor> },
};

// Matched whole by is_member in get and set.
constexpr std::string_view k_location_href = "parentWindow.location.href";

// The keys the page takes for itself, as every editing control does: a line
// break, and the character formats of the toolbar's commands.
struct OwnKey {
    forms::KeyStroke stroke;
    void (*action)(editing::Editor& editor);
};

// Each entry pairs an exact stroke with an action on the editor. Shift+Enter inserts a line break,
// while plain Enter is handled in typed() as a new paragraph.
const OwnKey k_own_keys[] = {
    { { forms::key::Enter, forms::shift::Shift }, typing::insert_line_break },
    { { 'B', forms::shift::Ctrl }, [](editing::Editor& editor) { editor.exec_command(design_command::BOLD); } },
    { { 'I', forms::shift::Ctrl }, [](editing::Editor& editor) { editor.exec_command(design_command::ITALIC); } },
    { { 'U', forms::shift::Ctrl }, [](editing::Editor& editor) { editor.exec_command(design_command::UNDERLINE); } },
};

// IsDirty, CurrentDocumentPath and DocumentTitle have no writer.
constexpr forms::Property<DHTMLEdit> k_properties[] = {
    { "DocumentHTML", read<&DHTMLEdit::DocumentHTML>, write<&DHTMLEdit::set_DocumentHTML> },
    { "IsDirty", read<&DHTMLEdit::IsDirty> },
    { "CurrentDocumentPath", read<&DHTMLEdit::CurrentDocumentPath> },
    { "ShowDetails", read<&DHTMLEdit::ShowDetails>, write<&DHTMLEdit::set_ShowDetails> },
    { "DocumentTitle", read<&DHTMLEdit::DocumentTitle> },
};

// A method that takes one text and gives nothing: LoadDocument, LoadURL.
template<void (DHTMLEdit::*method)(std::string_view)>
Value with_text(DHTMLEdit& edit, const std::vector<Value>& args)
{
    (edit.*method)(args[0].to_string());
    // The method gives nothing, so the script receives an empty Value.
    return {};
}

// ExecCommand is listed twice, once taking one argument and once taking three.
constexpr forms::Method<DHTMLEdit> k_methods[] = {
    { "ExecCommand", 1,
        [](DHTMLEdit& edit, const std::vector<Value>& args) { return edit.ExecCommand(args[0].to_int()); } },
    { "ExecCommand", 3,
        [](DHTMLEdit& edit, const std::vector<Value>& args) {
            // args[1] becomes the option, which ExecCommand does not use; args[2] is passed on as
            // the value.
            return edit.ExecCommand(args[0].to_int(), args[1].to_int(), args[2]);
        } },
    { "LoadDocument", 1, with_text<&DHTMLEdit::LoadDocument> },
    { "LoadURL", 1, with_text<&DHTMLEdit::LoadURL> },
    { "NewDocument", 0, invoke<&DHTMLEdit::NewDocument> },
    { "PrintDocument", 0, invoke<&DHTMLEdit::PrintDocument> },
};

} // namespace

DHTMLEdit::DHTMLEdit(forms::Form* form, std::string name, forms::Control* container)
    : Control(form, std::move(name), container)
{
    // The host's mouse and key input on the page becomes the view's own events.
    Click = [this] { onclick(); };
    DblClick = [this] { ondblclick(); };
    KeyUp = [this](int&, int) { onkeyup(); };
    // Only the right button raises ShowContextMenu, with x and y cut to whole numbers.
    MouseDown = [this](int button, int, double x, double y) {
        if (button == forms::mouse_button::right)
            ShowContextMenu(static_cast<int>(x), static_cast<int>(y));
    };
    // As an observer the control gets display_changed calls. The destructor removes it, so the
    // engine is not left holding a destroyed control.
    m_engine.add_observer(*this);
    // The editor is given the addresses of this control's own clipboard and dialogs members.
    m_editor.set_clipboard(&m_clipboard);
    m_editor.set_dialogs(&m_dialogs);
    // Printing hands the page's HTML and title to the forms print service.
    m_engine.set_print_handler(
        [](const std::string& html, const std::string& title) { forms::print_html(html, title); });
}

DHTMLEdit::~DHTMLEdit()
{
    m_engine.remove_observer(*this);
}

void DHTMLEdit::display_changed()
{
    // The engine's change notice becomes DisplayChanged through the application's dispatch.
    forms::Application::current().dispatch([this] { DisplayChanged(); });
}

Value DHTMLEdit::ExecCommand(int command)
{
    // The one-argument form uses the default option and an empty value, which becomes an empty
    // text below.
    return ExecCommand(command, design_command::OLECMDEXECOPT_DODEFAULT, Value());
}

Value DHTMLEdit::ExecCommand(int command, int, const Value& value)
{
    // An empty Value is passed as an empty string. A reply, when the command gives one, comes back
    // as text; otherwise the result is an empty Value.
    auto reply = m_editor.exec_command(command, value.is_empty() ? std::string() : value.to_string());
    return reply ? Value(*reply) : Value();
}

void DHTMLEdit::typed(int character)
{
    // Enter and Backspace are taken first; any other character whose code is below Space is
    // ignored.
    if (character == forms::key::Enter)
        return typing::insert_paragraph(m_editor);
    if (character == forms::key::Backspace)
        return typing::delete_backward(m_editor);
    if (character < forms::key::Space)
        return;
    std::string text;
    // The code is written as UTF-8 before it is inserted, so 233 becomes the two bytes 0xC3 0xA9.
    text::append_utf8(text, static_cast<char32_t>(character));
    typing::insert_text(m_editor, text);
}

void DHTMLEdit::key_pressed(forms::KeyStroke stroke)
{
    // Only Delete with no shift state deletes forward; every other stroke is left alone here.
    if (stroke.key == forms::key::Delete && stroke.shift == forms::shift::none)
        typing::delete_forward(m_editor);
}

bool DHTMLEdit::own_key(forms::KeyStroke stroke)
{
    // The first matching entry runs. The key counts as taken even when its action throws.
    for (const OwnKey& own : k_own_keys) {
        if (own.stroke != stroke)
            continue;
        try {
            own.action(m_editor);
        } catch (const Error&) {
            // Where the key cannot apply, it does nothing.
        }
        return true;
    }
    return false;
}

void DHTMLEdit::select(std::string_view text)
{
    m_editor.select_text(text);
}

// The order of the lookups decides which table wins for a name: the control's properties, the
// href, the colours, the element paths, and last Control.
Value DHTMLEdit::get(std::string_view property) const
{
    if (auto value = get_property(k_properties, *this, property))
        return *value;
    if (is_member(property, k_location_href))
        return m_engine.DOM().parentWindow().location().href();
    if (auto value = get_property(k_document_colours, DOM(), property))
        return *value;
    // An element path that names no element member and no readable style member falls through to
    // Control::get.
    if (auto path = element_path(DOM(), property)) {
        if (auto value = get_property(k_element_members, *path->element, path->member))
            return *value;
        if (auto name = style_member_name(path->member)) {
            // A local ElementStyle is obtained from the element and read through the style table.
            ElementStyle style = path->element->style();
            if (auto value = get_property(k_style_members, style, *name))
                return *value;
        }
    }
    return Control::get(property);
}

void DHTMLEdit::set(std::string_view property, const Value& value)
{
    if (set_property(k_properties, *this, property, value))
        return;
    if (is_member(property, k_location_href))
        return m_engine.DOM().parentWindow().location().set_href(value.to_string());
    if (set_property(k_document_colours, DOM(), property, value))
        return;
    if (auto path = element_path(DOM(), property)) {
        if (set_property(k_element_members, *path->element, path->member, value))
            return;
        auto name = style_member_name(path->member);
        // The style member is looked up first, so a member without a setter is not written. Such a
        // put goes on to Control::set, like an unknown name.
        const auto* style_member = name ? forms::find_member(k_style_members, *name) : nullptr;
        if (style_member && style_member->set) {
            ElementStyle style = path->element->style();
            return style_member->set(style, value);
        }
    }
    Control::set(property, value);
}

Value DHTMLEdit::call(std::string_view method, const std::vector<Value>& args)
{
    // A method the table does not match goes to Control::call.
    if (auto result = call_method(k_methods, *this, method, args))
        return *result;
    return Control::call(method, args);
}

} // namespace platform::dhtml
