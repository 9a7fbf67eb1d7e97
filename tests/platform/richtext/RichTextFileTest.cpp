/*
 * Tests saving and loading a RichTextBox's text: SaveFile writes the rich text form with a fixed
 * header by default, or the text as it stands with plain_text, and LoadFile reads either form back
 * to the same text. Paths such as C:\x resolve in any letter case to the c folder under the
 * temporary root, and failures throw platform errors whose numbers the tests check.
 */
#include "platform/richtext/RichTextBox.h"

#include "platform/error/Error.h"
#include "platform/files/FileContent.h"
#include "platform/files/Attributes.h"
#include "platform/richtext/RichTextFormat.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace platform::richtext;
using platform::files::read_file;
using platform::files::write_file;

class RichTextFileTest : public ::testing::Test {
protected:
    // Runs the call and gives the number of the error it throws, or 0 when it throws none.
    template <typename Call>
    static int error_of(Call call)
    {
        try {
            call();
        } catch (const platform::Error& error) {
            return error.number();
        }
        return 0;
    }

    tessary_test::TemporaryRoot m_temporary_root { "tessary-richtext" };
    // The temporary root as a string, for reading the written files under m_root/c.
    std::string m_root = m_temporary_root.path().string();
};

TEST_F(RichTextFileTest, TheInstallationEntryBytes)
{
    RichTextBox loader;
    loader.set_Text("C:\\Program files\\Brenix HTML Editor\\");
    // In the default form backslashes are doubled, and the text stands between the fixed header
    // lines and a closing \par and brace, each line ending in CR LF.
    loader.SaveFile("C:\\htmlpath.bin");
    EXPECT_EQ(read_file(m_root + "/c/htmlpath.bin"),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}\r\n"
              "\\viewkind4\\uc1\\pard\\lang1033\\f0\\fs17 C:\\\\Program files\\\\Brenix HTML Editor\\\\\r\n"
              "\\par }\r\n");

    RichTextBox reader("RichTextBox1");
    // Loading with the path in another letter case replaces the starting text and leaves an empty
    // selection at 0.
    reader.LoadFile("c:\\HTMLPATH.BIN");
    EXPECT_EQ(reader.Text(), "C:\\Program files\\Brenix HTML Editor\\");
    EXPECT_EQ(reader.SelStart(), 0);
    EXPECT_EQ(reader.SelLength(), 0);
}

TEST_F(RichTextFileTest, EscapesOfTheRichTextForm)
{
    struct Case {
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        {"{a}", "\\{a\\}"},
        {"café", "caf\\'e9"},
        {"€ – “x”", "\\'80 \\'96 \\'93x\\'94"},
        {"Ωλ", "\\u937?\\u955?"},
        {"中", "\\u20013?"},
        {"\xEF\xBF\xBD", "\\u-3?"},  // above 32767: a signed 16-bit number
        {"😀", "\\u-10179?\\u-8704?"},
        {"a\r\nb", "a\\par\r\nb"},
        {"a\tb", "a\\tab b"},
        {"a\nb\rc", "a\\'0ab\\'0dc"},
    };
    for (const Case& c : cases) {
        std::string bytes = to_rich_text(c.text);
        // Keeps what follows the fs17 control word and its space, where the escaped text begins.
        std::string line2 = bytes.substr(bytes.find("\\fs17 ") + 6);
        EXPECT_EQ(line2, std::string(c.escaped) + "\r\n\\par }\r\n") << c.text;
    }
}

TEST_F(RichTextFileTest, BothFormsGiveBackExactlyTheSavedText)
{
    // LoadFile is given no form, yet every text must come back as saved in both forms, including
    // text that itself looks like rich text controls or escapes.
    const char* texts[] = {
        "",
        "plain",
        "C:\\a\\{b}\\\\{{}}",
        "café € Ωmega 中文 😀 \xC2\x81",
        "line\r\nline\r\n",
        "\r\n\r\n",
        "lone\nfeed\rreturn\ttab\x01",
        " leading blank and 123 digits\\par not a control",
        "\\'e9 \\u233? literal escapes",
    };
    for (int form : {rich_text_format, plain_text}) {
        for (const char* text : texts) {
            RichTextBox saver(text);
            saver.SaveFile("C:\\round.trip", form);
            RichTextBox loader("RichTextBox1");
            loader.LoadFile("C:\\round.trip");
            EXPECT_EQ(loader.Text(), text) << "form " << form;
        }
    }
}

TEST_F(RichTextFileTest, PlainTextIsWrittenAsItStands)
{
    RichTextBox box("<p>café</p>\r\n");
    // The save replaces an older, longer file wholly, so no tail of it is left.
    write_file("C:\\page.htm", "an older, longer page");
    box.SaveFile("C:\\PAGE.htm", plain_text);
    EXPECT_EQ(read_file("C:\\page.htm"), "<p>café</p>\r\n");
}

TEST_F(RichTextFileTest, PlainFilesLoadTheirText)
{
    write_file("C:\\Calyra\\..\\utf8.txt", "path\\inter\\path2 ü");
    write_file("C:\\ansi.txt", "caf\xe9 \x93quoted\x94");
    RichTextBox box;
    box.LoadFile("C:\\utf8.txt");
    EXPECT_EQ(box.Text(), "path\\inter\\path2 ü");
    box.LoadFile(m_root + "/c/ansi.txt");
    EXPECT_EQ(box.Text(), "café “quoted”");
}

TEST_F(RichTextFileTest, RichTextFromOtherWritersLoadsItsText)
{
    write_file("C:\\other.rtf",
               "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
               "{\\*\\generator Some Writer;}\\viewkind4\\uc1\\pard\\cf1\\b\\f0\\fs20 Bold caf\\'e9\\b0  \\u8364\\'80 and \\{braces\\}\\par\r\n"
               "second\\tab line\\par\r\n}\r\n");
    RichTextBox box;
    box.LoadFile("C:\\other.rtf");
    EXPECT_EQ(box.Text(), "Bold café € and {braces}\r\nsecond\tline");
}

TEST_F(RichTextFileTest, FailuresRaiseErrors)
{
    // Missing folders give path_not_found for saves in both forms and for loads, a missing file
    // gives file_not_found, and the failed loads leave the text as it was.
    RichTextBox box("text");
    EXPECT_EQ(error_of([&] { box.SaveFile("C:\\missing folder\\entry.bin"); }), platform::error_number::path_not_found);
    EXPECT_EQ(error_of([&] { box.SaveFile("C:\\missing folder\\entry.txt", plain_text); }), platform::error_number::path_not_found);
    EXPECT_EQ(error_of([&] { box.LoadFile("C:\\missing.bin"); }), platform::error_number::file_not_found);
    EXPECT_EQ(error_of([&] { box.LoadFile("C:\\missing folder\\entry.bin"); }), platform::error_number::path_not_found);
    EXPECT_EQ(box.Text(), "text");

    box.SaveFile("C:\\htmlpath.bin");
    // After set_attributes with 7, saving over the file throws path_file_access, while loading it
    // still works.
    platform::files::set_attributes("C:\\htmlpath.bin", 7);
    EXPECT_EQ(error_of([&] { box.SaveFile("C:\\htmlpath.bin"); }), platform::error_number::path_file_access);
    box.set_Text("");
    box.LoadFile("C:\\htmlpath.bin");  // attributes do not stop a read
    EXPECT_EQ(box.Text(), "text");
}
