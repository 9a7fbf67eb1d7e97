/*
 * Tests the key, value and script-string helpers directly, without an application. The key tests
 * parse shortcut names into key strokes and back and map between keys and the characters they
 * give. The value tests check how Value prints and converts, and the string tests check that quote
 * and split_script_line round-trip. The parse results are optionals that are empty on bad input.
 */
#include "platform/forms/Keys.h"
#include "platform/forms/ScriptString.h"
#include "platform/forms/Value.h"

#include "platform/error/Error.h"

#include <gtest/gtest.h>

namespace platform::forms {
namespace {

TEST(Keys, ParseAndNameShortcuts)
{
    struct Case {
        const char* text;
        KeyStroke stroke;
        const char* name;
    };
    // Parsing ignores case and takes Delete for Del, while key_text writes one name, so text and
    // name differ in those rows.
    const Case cases[] = {
        { "Ctrl+S", { 'S', shift::Ctrl }, "Ctrl+S" },
        { "ctrl+s", { 'S', shift::Ctrl }, "Ctrl+S" },
        { "F5", { key::F1 + 4, 0 }, "F5" },
        { "Shift+F1", { key::F1, shift::Shift }, "Shift+F1" },
        { "Ctrl+F6", { key::F1 + 5, shift::Ctrl }, "Ctrl+F6" },
        { "Del", { key::Delete, 0 }, "Del" },
        { "Delete", { key::Delete, 0 }, "Del" },
        { "Escape", { key::Escape, 0 }, "Escape" },
        { "Backspace", { key::Backspace, 0 }, "Backspace" },
        { "Enter", { key::Enter, 0 }, "Enter" },
        { "Ctrl+Shift+Z", { 'Z', shift::Ctrl | shift::Shift }, "Ctrl+Shift+Z" },
    };
    for (const Case& c : cases) {
        auto stroke = parse_key(c.text);
        ASSERT_TRUE(stroke) << c.text;
        EXPECT_EQ(*stroke, c.stroke) << c.text;
        EXPECT_EQ(key_text(*stroke), c.name) << c.text;
    }
    // Empty text, a modifier with no key, an unknown modifier, F0, F13 and unknown names all fail
    // to parse.
    for (const char* bad : { "", "Ctrl+", "Hyper+S", "F13", "F0", "Keypad" })
        EXPECT_FALSE(parse_key(bad)) << bad;
}

TEST(Keys, CharactersOfKeysAndKeysOfCharacters)
{
    EXPECT_EQ(key_character({ 'A', 0 }), 'a');
    EXPECT_EQ(key_character({ 'A', shift::Shift }), 'A');
    // Ctrl with a letter gives that letter's control code, 3 for C.
    EXPECT_EQ(key_character({ 'C', shift::Ctrl }), 3);
    EXPECT_EQ(key_character({ key::F1, 0 }), 0);
    EXPECT_EQ(key_character({ key::Delete, 0 }), 0);
    EXPECT_EQ(key_character({ key::Enter, 0 }), 13);
    // Key 188 with Shift gives '<', and key_for_character maps '<' back to the same stroke.
    EXPECT_EQ(key_character({ 188, shift::Shift }), '<');
    EXPECT_EQ(key_for_character('<'), (KeyStroke { 188, shift::Shift }));
    EXPECT_EQ(key_for_character('!'), (KeyStroke { '1', shift::Shift }));
    EXPECT_EQ(key_for_character('\n'), (KeyStroke { key::Enter, 0 }));
    // Characters that no key stroke gives map to key::Packet.
    EXPECT_EQ(key_for_character(U'é').key, key::Packet);
    EXPECT_EQ(key_for_character(U'\u0436'), (KeyStroke { key::Packet, 0 }));
    // Character 1 has no key, so the key comes back as 0.
    EXPECT_EQ(key_for_character(1).key, 0);
}

TEST(Values, PrintAsTheScriptDriverWritesThem)
{
    EXPECT_EQ(Value().to_string(), "");
    EXPECT_EQ(Value(true).to_string(), "True");
    EXPECT_EQ(Value(false).to_string(), "False");
    EXPECT_EQ(Value(42).to_string(), "42");
    // A whole double prints without a fraction.
    EXPECT_EQ(Value(-3.0).to_string(), "-3");
    EXPECT_EQ(Value(9.75).to_string(), "9.75");
    EXPECT_EQ(Value(0.1).to_string(), "0.1");
    EXPECT_EQ(Value("text").to_string(), "text");
}

TEST(Values, ConvertForProperties)
{
    EXPECT_EQ(Value("12").to_int(), 12);
    // As a number, "true" converts to -1.
    EXPECT_EQ(Value("true").to_number(), -1);
    EXPECT_TRUE(Value("True").to_bool());
    EXPECT_FALSE(Value().to_bool());
    EXPECT_EQ(Value(2.5).to_int(), 2);
    // to_int rounds halves to even, so 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Value(3.5).to_int(), 4);
    try {
        Value("abc").to_number();
        FAIL();
    } catch (const platform::Error& error) {
        // Text that is not a number fails with error 13.
        EXPECT_EQ(error.number(), 13);
    }
}

TEST(ScriptStrings, QuoteAndSplitAreInverse)
{
    std::string text = "say \"hi\"\\\r\n\tend";
    auto tokens = split_script_line("type Form1.Text1 " + quote(text) + " 12");
    ASSERT_TRUE(tokens);
    ASSERT_EQ(tokens->size(), 4u);
    EXPECT_EQ((*tokens)[1].text, "Form1.Text1");
    EXPECT_FALSE((*tokens)[1].quoted);
    EXPECT_EQ((*tokens)[2].text, text);
    EXPECT_TRUE((*tokens)[2].quoted);
    // quote wraps the text in quotes and escapes quotes, backslashes, CR, LF and tab with
    // backslashes.
    EXPECT_EQ(quote(text), R"("say \"hi\"\\\r\n\tend")");
    // An unterminated string and an unknown escape both make the split fail.
    EXPECT_FALSE(split_script_line("type X \"open"));
    EXPECT_FALSE(split_script_line("type X \"bad \\q\""));
}

}  // namespace
}  // namespace platform::forms
