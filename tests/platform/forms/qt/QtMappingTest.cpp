/*
 * Unit tests of the pure mappings between the model and Qt: positions and edits between model text
 * and widget text, Qt keys and mouse buttons to Windows codes, file filter strings, drive paths,
 * and caption and tooltip text. The text tests feed each new text to a TextMapping, apply the
 * returned edit to a QString, and compare positions both ways. A multi-line mapping counts CR LF
 * as two in the model and one in the widget, while a single-line mapping keeps both characters.
 */
#include "platform/forms/Keys.h"
#include "platform/forms/qt/FileFilters.h"
#include "platform/forms/qt/KeyMapping.h"
#include "platform/forms/qt/QtText.h"
#include "platform/forms/qt/TextMapping.h"
#include "platform/text/Utf8.h"
#include "tests/platform/forms/qt/QStringPrinter.h"

#include <QKeyEvent>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>

namespace forms_qt_test {
namespace {

using namespace platform::forms;
using namespace platform::forms::qt;

// A mapping that has taken text, and the widget's text built from its edits.
struct Mapped {
    TextMapping mapping;
    QString shown;

    explicit Mapped(bool multi_line) : mapping(multi_line) { }

    // update() returns no edit when the text is unchanged. Otherwise the widget range from to to
    // is replaced by the edit's text, so shown always matches the widget's text.
    void take(std::string_view text)
    {
        if (std::optional<TextMapping::Edit> edit = mapping.update(text))
            shown.replace(edit->from, edit->to - edit->from, edit->text);
    }
};

TEST(QtTextMapping, MultiLineCountsCrLfAsTwoInTheModelAndOneInTheWidget)
{
    Mapped mapped(true);
    mapped.take("ab\r\ncd");
    EXPECT_EQ(mapped.shown, "ab\ncd");
    // In ab CR LF cd, model 2 and model 3 both map to widget 2, the start of the break, and widget
    // 3 maps back to model 4, just after the LF.
    const int widget_of_model[] = { 0, 1, 2, 2, 3, 4, 5 };
    for (int model = 0; model <= 6; ++model)
        EXPECT_EQ(mapped.mapping.to_widget(model), widget_of_model[model]) << model;
    const int model_of_widget[] = { 0, 1, 2, 4, 5, 6 };
    for (int widget = 0; widget <= 5; ++widget)
        EXPECT_EQ(mapped.mapping.to_model(widget), model_of_widget[widget]) << widget;
    // Positions past the end clamp to the widget length, 5.
    EXPECT_EQ(mapped.mapping.to_widget(99), 5);
}

TEST(QtTextMapping, CharactersBeyondUtf16TakeTwoUnitsInTheWidget)
{
    Mapped mapped(false);
    mapped.take("a\xF0\x9F\x98\x80"
                "b"); // a, U+1F600, b
    EXPECT_EQ(mapped.shown.size(), 4);
    // The model counts characters and the widget counts UTF-16 units, so b is model 2 but widget
    // 3.
    EXPECT_EQ(mapped.mapping.to_widget(2), 3);
    EXPECT_EQ(mapped.mapping.to_model(3), 2);
    EXPECT_EQ(mapped.mapping.to_model(2), 1); // inside the pair: its start
    Mapped single(false);
    single.take("x\r\ny");
    // Without multi-line, CR and LF stay as two widget characters.
    EXPECT_EQ(single.shown.size(), 4); // a single line keeps CR and LF
}

TEST(QtTextMapping, ANewTextIsOneEditOfTheDifferingMiddle)
{
    TextMapping mapping(true);
    mapping.update("<p>one</p>\r\n<p>two</p>");
    std::optional<TextMapping::Edit> edit = mapping.update("<p>one</p>\r\n<p>t\xC3\xA9wo</p>");
    ASSERT_TRUE(edit);
    // Only the new character differs, inserted at widget 15: ten characters, one line break, then
    // <p>t.
    EXPECT_EQ(edit->from, 15);
    EXPECT_EQ(edit->to, 15);
    EXPECT_EQ(edit->text, "\u00e9");
    // The same text again gives no edit.
    EXPECT_FALSE(mapping.update("<p>one</p>\r\n<p>t\xC3\xA9wo</p>"));
    // A line break is never split: the CR LF goes whole.
    edit = mapping.update("<p>one</p>\r\r\n<p>t\xC3\xA9wo</p>");
    ASSERT_TRUE(edit);
    // The inserted CR makes a CR followed by CR LF, which is two breaks. The old break at widget
    // 10 is replaced whole by two line feeds.
    EXPECT_EQ(edit->from, 10);
    EXPECT_EQ(edit->to, 11);
    EXPECT_EQ(edit->text, "\n\n");
}

// After any run of edits the mapping and the widget's text are those of the
// last text taken at once.
TEST(QtTextMapping, EditsGiveWhatTheWholeTextGives)
{
    const char* pieces[] = { "a", "\r\n", "\r", "\n", "\xC3\xA9", "\xF0\x9F\x98\x80", "\xE2\x82\xAC", "<b>", "\x80" };
    for (bool multi_line : { true, false }) {
        // A fixed seed makes every run go through the same 300 edits.
        std::mt19937 random(7);
        std::string text;
        Mapped mapped(multi_line);
        for (int round = 0; round < 300; ++round) {
            // at and count are byte offsets in the UTF-8 text, so edits may cut through multi-byte
            // characters. count never runs past the end.
            std::size_t at = random() % (text.size() + 1);
            std::size_t count = std::min<std::size_t>(random() % 4, text.size() - at);
            // One round in four inserts nothing: a pure deletion or, when count is 0, no change at
            // all.
            std::string piece = random() % 4 == 0 ? "" : pieces[random() % std::size(pieces)];
            text.replace(at, count, piece);
            mapped.take(text);
            Mapped whole(multi_line);
            whole.take(text);
            ASSERT_EQ(mapped.shown, whole.shown) << round;
            const int length = static_cast<int>(platform::text::char_count(text));
            // Goes one past each end as well, so out-of-range positions must also agree.
            for (int model = 0; model <= length + 1; ++model)
                ASSERT_EQ(mapped.mapping.to_widget(model), whole.mapping.to_widget(model)) << round << " " << model;
            for (int widget = 0; widget <= whole.shown.size() + 1; ++widget)
                ASSERT_EQ(mapped.mapping.to_model(widget), whole.mapping.to_model(widget)) << round << " " << widget;
        }
    }
}

TEST(QtKeyMapping, QtKeysBecomeWindowsKeyCodes)
{
    struct Case {
        int qt_key;
        Qt::KeyboardModifiers modifiers;
        int code;
        int shift;
    };
    // Codes follow the key's face: letters and digits map to their upper-case ASCII, so ! with
    // Shift is '1'. F-keys start at 112 and keypad digits at 96, so keypad 5 is 101.
    const Case cases[] = {
        { Qt::Key_A, Qt::NoModifier, 65, 0 },
        { Qt::Key_S, Qt::ControlModifier, 83, shift::Ctrl },
        { Qt::Key_F5, Qt::NoModifier, 116, 0 },
        { Qt::Key_F1, Qt::ShiftModifier, 112, shift::Shift },
        { Qt::Key_Delete, Qt::NoModifier, key::Delete, 0 },
        { Qt::Key_Return, Qt::NoModifier, key::Enter, 0 },
        { Qt::Key_Enter, Qt::KeypadModifier, key::Enter, 0 },
        { Qt::Key_Backtab, Qt::ShiftModifier, key::Tab, shift::Shift },
        { Qt::Key_Exclam, Qt::ShiftModifier, '1', shift::Shift },
        { Qt::Key_Period, Qt::NoModifier, 190, 0 },
        { Qt::Key_5, Qt::KeypadModifier, 101, 0 },
        { Qt::Key_Left, Qt::AltModifier | Qt::ControlModifier, key::Left, shift::Ctrl | shift::Alt },
        { Qt::Key_unknown, Qt::NoModifier, 0, 0 },
    };
    // The keypad modifier adds nothing to the shift state, and Backtab becomes Tab with Shift.
    for (const Case& c : cases) {
        QKeyEvent event(QEvent::KeyPress, c.qt_key, c.modifiers);
        EXPECT_EQ(windows_key_code(event), c.code) << c.qt_key;
        EXPECT_EQ(shift_state(event.modifiers()), c.shift) << c.qt_key;
    }
    EXPECT_EQ(mouse_button_of(Qt::RightButton), mouse_button::right);
    EXPECT_EQ(mouse_buttons_of(Qt::LeftButton | Qt::MiddleButton), mouse_button::left | mouse_button::middle);
}

TEST(QtFileFilters, LabelsAndPatternsBecomeNameFilters)
{
    // Labels and patterns alternate. A label keeps its own parentheses, and patterns separated by
    // ; are joined with spaces.
    EXPECT_EQ(name_filters("HTML Files|*.htm;*.html|All Files (*.*)|*.*"),
        (QStringList { "HTML Files (*.htm *.html)", "All Files (*.*) (*.*)" }));
    EXPECT_EQ(name_filters(""), QStringList());
    // A label without patterns yields no filter, and so does an empty string.
    EXPECT_EQ(name_filters("Only a label"), QStringList());
    // Only the patterns become case-insensitive; the label stays as written.
    EXPECT_EQ(either_case("Pictures (*.Gif)"), "Pictures (*.[gG][iI][fF])");
}

TEST(QtFileFilters, FilesUnderADriveComeBackAsDrivePaths)
{
    ::setenv("TESSARY_ROOT", "/tmp/forms-qt-root", 1);
    // Files under the root's c folder map to drive C with backslashes. cx is not a drive folder,
    // and paths outside the root stay as they are.
    EXPECT_EQ(program_path("/tmp/forms-qt-root/c/Calyra/page.html"), "C:\\Calyra\\page.html");
    EXPECT_EQ(program_path("/tmp/forms-qt-root/cx/page.html"), "/tmp/forms-qt-root/cx/page.html");
    EXPECT_EQ(program_path("/home/page.html"), "/home/page.html");
}

TEST(QtText, CaptionsTooltipsAndTitles)
{
    // A single & marks an access key and is dropped, while && is a literal ampersand.
    EXPECT_EQ(without_access_keys("&Name && &Save"), "Name & Save");
    // The doubled form keeps a literal [*] from becoming Qt's modified marker, as the window
    // tests' caption shows.
    EXPECT_EQ(window_title("x [*]"), "x [*][*]");
    EXPECT_EQ(plain_tooltip("Splitter"), "Splitter");
    // Text with markup characters is escaped and wrapped in an unwrapped paragraph, so Qt shows it
    // exactly as typed. Plain text is left alone.
    EXPECT_EQ(plain_tooltip("<b>"), "<p style='white-space:pre'>&lt;b&gt;</p>");
    EXPECT_EQ(to_utf8(to_qstring("é€")), "é€");
}

} // namespace
} // namespace forms_qt_test
