// The commands that work on the design document's objects directly: the active
// element's inline style (line-through, overline, line spacing, letter and word
// spacing, background picture), its text length, and the body's event scripts.
// None of them appends HTML or refreshes the code view.

#include "editor/main-window/ActiveElement.h"
#include "editor/main-window/Form1.h"
#include "platform/dhtml/ElementStyle.h"
#include "platform/error/Error.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/Services.h"
#include "platform/text/Formats.h"
#include "platform/text/NumberText.h"
#include "platform/text/Rounding.h"
#include "platform/text/Utf8.h"

namespace editor {

namespace {

using platform::dhtml::Element;

// A body event: the menu item and the body's event property it writes.
struct BodyEvent {
    std::string_view item;
    void (Element::*set)(std::string_view script);
};

constexpr BodyEvent k_body_events[] = {
    { "jhhrfyj5", &Element::set_onclick },
    { "fghxdfthy6", &Element::set_ondblclick },
    { "rtye6e56e56yey", &Element::set_onkeypress },
    { "fgye5y", &Element::set_onmousemove },
    { "drtser4we5", &Element::set_onmouseout },
};

Element& body_of(platform::dhtml::DHTMLEdit& view)
{
    Element* body = view.DOM().body();
    if (!body)
        throw platform::Error(platform::error_number::object_not_set, "DHTMLEdit");
    return *body;
}

// A typed answer, read with the user's decimal sign, as a 16-bit whole number, a
// half going to the even neighbour; number stays as it was when the answer is no
// number or out of range.
void convert_answer(std::string_view answer, std::int16_t& number)
{
    skip([&] {
        if (std::optional<double> value = platform::text::parse_number(answer, platform::text::decimal_sign()))
            number = platform::text::round_to_int16(*value);
    });
}

} // namespace

void Form1::wire_style_commands()
{
    on(button("Command42").Click, &Form1::Command42_Click);
    on(button("Command43").Click, &Form1::Command43_Click);
    on(button("Command44").Click, &Form1::Command44_Click);
    on(button("Command46").Click, &Form1::Command46_Click);
    on(button("Command47").Click, &Form1::Command47_Click);
    on(menu_item("duyeey7").Click, &Form1::duyeey7_Click);
    on(menu_item("yety").Click, &Form1::yety_Click);
    for (const BodyEvent& entry : k_body_events)
        menu_item(entry.item).Click = [this, entry] { body_event_Click(entry.set); };
}

// LineThrough: the window's flag flips, whatever the element shows, and the
// element follows it. Every step is skipped silently when it fails.
void Form1::Command42_Click()
{
    strikeon = strikeon == 0 ? -1 : 0;
    skip([&] { active_element(DHTMLEdit1).style().set_textDecorationLineThrough(strikeon != 0); });
    skip([&] { DHTMLEdit1.SetFocus(); });
}

// Overline, as LineThrough.
void Form1::Command43_Click()
{
    overon = overon == 0 ? -1 : 0;
    skip([&] { active_element(DHTMLEdit1).style().set_textDecorationOverline(overon != 0); });
    skip([&] { DHTMLEdit1.SetFocus(); });
}

// Line Spacing 1-3: five clicks a cycle, setting 0, 1, 2, 3 and then nothing.
// Every step is skipped silently when it fails.
void Form1::Command44_Click()
{
    spacestep = static_cast<std::int16_t>(spacestep + 1);
    if (spacestep >= 1 && spacestep <= 4)
        skip([&] { active_element(DHTMLEdit1).style().set_lineHeight(spacestep - 1); });
    else if (spacestep == 5)
        spacestep = 0;
    skip([&] { DHTMLEdit1.SetFocus(); });
}

// Text Spacing: an answer that is no number (read with the user's decimal sign)
// or above 10 is asked once more, and the second answer goes in untested. Every step is skipped silently when it
// fails.
void Form1::Command46_Click()
{
    std::string answer;
    skip([&] { answer = input_box("Type Letter Spacing in Number 1-10", "HTML Editor"); });
    bool taken = false;
    skip([&] {
        std::optional<double> value = platform::text::parse_number(answer, platform::text::decimal_sign());
        taken = value && *value <= 10;
    });
    if (!taken)
        skip([&] { answer = input_box("Type Letter Spacing in Number 1-10", "HTML Editor"); });
    skip([&] { active_element(DHTMLEdit1).style().set_letterSpacing(answer); });
    skip([&] { DHTMLEdit1.SetFocus(); });
}

// Word Spacing: a whole number from 0; above 10 it is asked once more. Every
// step is skipped silently when it fails.
void Form1::Command47_Click()
{
    std::int16_t spacing = 0;
    std::string answer;
    skip([&] { answer = input_box("Type Word spacing Number", "HTML Editor"); });
    convert_answer(answer, spacing);
    if (spacing > 10) {
        skip([&] { answer = input_box("Type Word spacing Number", "Brenix HTML Editor"); });
        convert_answer(answer, spacing);
    }
    skip([&] { active_element(DHTMLEdit1).style().set_wordSpacing(static_cast<int>(spacing)); });
    skip([&] { DHTMLEdit1.SetFocus(); });
}

// Background Map: the whole inline style becomes the picture chosen, or the file
// csl kept when the dialog was cancelled. No error handling.
void Form1::duyeey7_Click()
{
    csl.set_DialogTitle("Select an Image...");
    csl.set_Filter("Supported Image Files|*.jpg;*.jpeg;*.bmp");
    csl.show_open();
    active_element(DHTMLEdit1).style().set_cssText("background:url(" + csl.FileName() + ")");
}

// Character Counter: the characters of the active element's text. No error
// handling.
void Form1::yety_Click()
{
    std::size_t count = platform::text::char_count(active_element(DHTMLEdit1).innerText());
    message_box(std::to_string(count) + " Characters.", Buttons::ok, Icon::information, k_program_name);
}

// Body Event: the script typed goes into the body's event property; an empty
// answer changes nothing. Every step is skipped silently when it fails.
void Form1::body_event_Click(void (Element::*set)(std::string_view script))
{
    std::string answer;
    skip([&] { answer = input_box("Add HTML Body Event.", "Body Event"); });
    if (answer.empty())
        return;
    skip([&] { (body_of(DHTMLEdit1).*set)(answer); });
}

} // namespace editor
