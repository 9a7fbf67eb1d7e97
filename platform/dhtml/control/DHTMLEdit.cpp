#include "platform/dhtml/control/DHTMLEdit.h"

#include "platform/dhtml/ElementStyle.h"
#include "platform/dhtml/typing/Typing.h"
#include "platform/dhtml/control/DesignCommand.h"
#include "platform/error/Error.h"
#include "platform/forms/Application.h"
#include "platform/forms/Keys.h"
#include "platform/forms/Services.h"
#include "platform/text/Utf8.h"

#include <optional>

namespace platform::dhtml {

namespace {

using forms::is_member;
using forms::Value;

// "activeElement.innerHTML" -> the element and "innerHTML".
struct ElementPath {
    Element* element = nullptr;
    std::string_view member;
};

std::optional<ElementPath> element_path(const Document& document, std::string_view path)
{
    for (std::string_view owner : { std::string_view("activeElement."), std::string_view("body.") }) {
        if (path.size() <= owner.size() || !is_member(path.substr(0, owner.size()), owner))
            continue;
        Element* element = owner == "body." ? document.body() : document.activeElement();
        if (!element)
            throw Error(error_number::object_not_set, "DHTMLEdit");
        return ElementPath { element, path.substr(owner.size()) };
    }
    return std::nullopt;
}

struct ElementMember {
    std::string_view name;
    std::string (Element::*get)() const;
    void (Element::*set)(std::string_view);
};

constexpr ElementMember k_element_members[] = {
    { "innerHTML", &Element::innerHTML, &Element::set_innerHTML },
    { "innerText", &Element::innerText, &Element::set_innerText },
    { "id", &Element::id, &Element::set_id },
    { "tagName", &Element::tagName, nullptr },
    { "onclick", &Element::onclick, &Element::set_onclick },
    { "ondblclick", &Element::ondblclick, &Element::set_ondblclick },
    { "onkeypress", &Element::onkeypress, &Element::set_onkeypress },
    { "onmousemove", &Element::onmousemove, &Element::set_onmousemove },
    { "onmouseout", &Element::onmouseout, &Element::set_onmouseout },
};

const ElementMember* element_member(std::string_view name)
{
    for (const ElementMember& member : k_element_members) {
        if (is_member(name, member.name))
            return &member;
    }
    return nullptr;
}

// The inline style members a script reads, as text; cssText is also written.
struct StyleMember {
    std::string_view name;
    std::string (CssStyleDeclaration::*get)() const;
};

constexpr std::string_view k_style = "style.";

constexpr StyleMember k_style_members[] = {
    { "cssText", &CssStyleDeclaration::cssText },
    { "lineHeight", &CssStyleDeclaration::lineHeight },
    { "wordSpacing", &CssStyleDeclaration::wordSpacing },
    { "letterSpacing", &CssStyleDeclaration::letterSpacing },
    { "borderLeftColor", &CssStyleDeclaration::borderLeftColor },
    { "borderRightColor", &CssStyleDeclaration::borderRightColor },
    { "borderBottomColor", &CssStyleDeclaration::borderBottomColor },
    { "borderTopColor", &CssStyleDeclaration::borderTopColor },
    { "borderLeftWidth", &CssStyleDeclaration::borderLeftWidth },
    { "borderRightWidth", &CssStyleDeclaration::borderRightWidth },
    { "borderBottomWidth", &CssStyleDeclaration::borderBottomWidth },
    { "borderTopWidth", &CssStyleDeclaration::borderTopWidth },
};

// "style.cssText" -> "cssText"; nothing for a member that is not the style's.
std::optional<std::string_view> style_member_name(std::string_view member)
{
    if (member.size() <= k_style.size() || !is_member(member.substr(0, k_style.size()), k_style))
        return std::nullopt;
    return member.substr(k_style.size());
}

std::optional<Value> style_value(Element& element, std::string_view member)
{
    auto name = style_member_name(member);
    if (!name)
        return std::nullopt;
    ElementStyle style = element.style();
    if (is_member(*name, "textDecorationOverline"))
        return Value(style.textDecorationOverline());
    if (is_member(*name, "textDecorationLineThrough"))
        return Value(style.textDecorationLineThrough());
    for (const StyleMember& candidate : k_style_members) {
        if (is_member(*name, candidate.name))
            return Value((style.*candidate.get)());
    }
    return std::nullopt;
}

struct DocumentColour {
    std::string_view name;
    std::string (Document::*get)() const;
    void (Document::*set)(std::string_view);
};

constexpr DocumentColour k_document_colours[] = {
    { "bgColor", &Document::bgColor, &Document::set_bgColor },
    { "alinkColor", &Document::alinkColor, &Document::set_alinkColor },
    { "vlinkColor", &Document::vlinkColor, &Document::set_vlinkColor },
};

const DocumentColour* document_colour(std::string_view name)
{
    for (const DocumentColour& colour : k_document_colours) {
        if (is_member(name, colour.name))
            return &colour;
    }
    return nullptr;
}

constexpr std::string_view k_location_href = "parentWindow.location.href";

// The keys the page takes for itself, as every editing control does: a line
// break, and the character formats of the toolbar's commands.
struct OwnKey {
    forms::KeyStroke stroke;
    void (*action)(editing::Editor& editor);
};

const OwnKey k_own_keys[] = {
    { { forms::key::Enter, forms::shift::Shift }, typing::insert_line_break },
    { { 'B', forms::shift::Ctrl }, [](editing::Editor& editor) { editor.exec_command(design_command::BOLD); } },
    { { 'I', forms::shift::Ctrl }, [](editing::Editor& editor) { editor.exec_command(design_command::ITALIC); } },
    { { 'U', forms::shift::Ctrl }, [](editing::Editor& editor) { editor.exec_command(design_command::UNDERLINE); } },
};

} // namespace

DHTMLEdit::DHTMLEdit(forms::Form* form, std::string name, forms::Control* container)
    : Control(form, std::move(name), container)
{
    // The host's mouse and key input on the page becomes the view's own events.
    Click = [this] { onclick(); };
    DblClick = [this] { ondblclick(); };
    KeyUp = [this](int&, int) { onkeyup(); };
    MouseDown = [this](int button, int, double x, double y) {
        if (button == forms::mouse_button::right)
            ShowContextMenu(static_cast<int>(x), static_cast<int>(y));
    };
    m_engine.add_observer(*this);
    m_editor.set_clipboard(&m_clipboard);
    m_editor.set_dialogs(&m_dialogs);
    m_engine.set_print_handler(
        [](const std::string& html, const std::string& title) { forms::print_html(html, title); });
}

DHTMLEdit::~DHTMLEdit()
{
    m_engine.remove_observer(*this);
}

void DHTMLEdit::display_changed()
{
    forms::Application::current().dispatch([this] { DisplayChanged(); });
}

Value DHTMLEdit::ExecCommand(int command)
{
    return ExecCommand(command, design_command::OLECMDEXECOPT_DODEFAULT, Value());
}

Value DHTMLEdit::ExecCommand(int command, int, const Value& value)
{
    auto reply = m_editor.exec_command(command, value.is_empty() ? std::string() : value.to_string());
    return reply ? Value(*reply) : Value();
}

void DHTMLEdit::typed(int character)
{
    if (character == forms::key::Enter)
        return typing::insert_paragraph(m_editor);
    if (character == forms::key::Backspace)
        return typing::delete_backward(m_editor);
    if (character < forms::key::Space)
        return;
    std::string text;
    text::append_utf8(text, static_cast<char32_t>(character));
    typing::insert_text(m_editor, text);
}

void DHTMLEdit::key_pressed(forms::KeyStroke stroke)
{
    if (stroke.key == forms::key::Delete && stroke.shift == forms::shift::none)
        typing::delete_forward(m_editor);
}

bool DHTMLEdit::own_key(forms::KeyStroke stroke)
{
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

Value DHTMLEdit::get(std::string_view property) const
{
    if (is_member(property, "DocumentHTML"))
        return DocumentHTML();
    if (is_member(property, "IsDirty"))
        return IsDirty();
    if (is_member(property, "CurrentDocumentPath"))
        return CurrentDocumentPath();
    if (is_member(property, "ShowDetails"))
        return ShowDetails();
    if (is_member(property, "DocumentTitle"))
        return DocumentTitle();
    if (is_member(property, k_location_href))
        return m_engine.DOM().parentWindow().location().href();
    if (const DocumentColour* colour = document_colour(property))
        return (DOM().*colour->get)();
    if (auto path = element_path(DOM(), property)) {
        if (const ElementMember* member = element_member(path->member))
            return (path->element->*member->get)();
        if (auto value = style_value(*path->element, path->member))
            return *value;
    }
    return Control::get(property);
}

void DHTMLEdit::set(std::string_view property, const Value& value)
{
    if (is_member(property, "DocumentHTML"))
        return set_DocumentHTML(value.to_string());
    if (is_member(property, "ShowDetails"))
        return set_ShowDetails(value.to_bool());
    if (is_member(property, k_location_href))
        return m_engine.DOM().parentWindow().location().set_href(value.to_string());
    if (const DocumentColour* colour = document_colour(property))
        return (DOM().*colour->set)(value.to_string());
    if (auto path = element_path(DOM(), property)) {
        const ElementMember* member = element_member(path->member);
        if (member && member->set)
            return (path->element->*member->set)(value.to_string());
        auto style_member = style_member_name(path->member);
        if (style_member && is_member(*style_member, "cssText"))
            return path->element->style().set_cssText(value.to_string());
    }
    Control::set(property, value);
}

Value DHTMLEdit::call(std::string_view method, const std::vector<Value>& args)
{
    if (is_member(method, "ExecCommand") && args.size() == 1)
        return ExecCommand(args[0].to_int());
    if (is_member(method, "ExecCommand") && args.size() == 3)
        return ExecCommand(args[0].to_int(), args[1].to_int(), args[2]);
    if (is_member(method, "LoadDocument") && args.size() == 1) {
        LoadDocument(args[0].to_string());
        return {};
    }
    if (is_member(method, "LoadURL") && args.size() == 1) {
        LoadURL(args[0].to_string());
        return {};
    }
    if (is_member(method, "NewDocument") && args.empty()) {
        NewDocument();
        return {};
    }
    if (is_member(method, "PrintDocument") && args.empty()) {
        PrintDocument();
        return {};
    }
    return Control::call(method, args);
}

} // namespace platform::dhtml
