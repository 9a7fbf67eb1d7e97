/*
 * Tests RichTextBox editing: the text, the selection as SelStart and SelLength counted in
 * characters rather than bytes with CR LF as two, and Find, which ignores letter case and selects
 * its hit. Replacing the selection moves the caret past the new text, so search loops can walk the
 * whole text, and take_text_of and release_text move the text out of a box and leave it empty.
 */
#include "platform/richtext/RichTextBox.h"

#include "platform/error/Error.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

using platform::richtext::RichTextBox;

TEST(RichTextBoxTest, TextPutReplacesAllAndLeavesAnEmptySelectionAtZero)
{
    // The constructor's argument is the starting text, and set_Text discards any selection.
    RichTextBox box("RichTextBox1");
    EXPECT_EQ(box.Text(), "RichTextBox1");
    box.set_SelStart(4);
    box.set_SelLength(3);
    box.set_Text("new text");
    EXPECT_EQ(box.Text(), "new text");
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 0);
    EXPECT_EQ(box.SelText(), "");
}

TEST(RichTextBoxTest, TextPutTakesBytesThatAreNotUtf8AsWindows1252)
{
    RichTextBox box;
    box.set_Text("caf\xe9 \x80");
    EXPECT_EQ(box.Text(), "café €");
}

TEST(RichTextBoxTest, FindSelectsTheFirstHitIgnoringCase)
{
    struct Case {
        const char* text;
        const char* needle;
        int start;
        int end;
        int found;
    };
    // Each case gives the text, search text, start and end in characters, and the expected hit; a
    // hit must lie wholly between start and end, an end of -1 means the text's end, and an empty
    // search text never matches. In the Ärger case the hit at 0 is passed over because the search
    // starts at 1.
    const Case cases[] = {
        {"Hello World", "world", 0, 11, 6},
        {"Hello World", "WORLD", 6, 11, 6},
        {"Hello World", "world", 7, 11, -1},           // starts before start
        {"Hello World", "world", 0, 10, -1},           // ends after end
        {"Hello World", "world", 0, -1, 6},            // to the end
        {"abcabc", "ABC", 1, 6, 3},
        {"Ärger über ÄRGER", "ärger", 1, 16, 11},      // letters beyond ASCII fold too
        {"é\r\nC:\\site\\a.gif", "c:\\SITE\\", 0, 16, 3},  // a line break counts two
        {"Ωmega", "ωMEGA", 0, 5, 0},
        {"abc", "", 0, 3, -1},
        {"abc", "c", 5, 3, -1},
        {"abc", "abcd", 0, 3, -1},
        {"", "a", 0, 0, -1},
    };
    for (const Case& c : cases) {
        RichTextBox box(c.text);
        EXPECT_EQ(box.Find(c.needle, c.start, c.end), c.found) << c.text << " / " << c.needle;
        if (c.found >= 0) {
            EXPECT_EQ(box.SelStart(), c.found);
            EXPECT_EQ(box.SelLength(), static_cast<int>(platform::text::char_count(c.needle)));
        }
    }
}

TEST(RichTextBoxTest, AMissKeepsTheSelectionAndOptionOneChangesNothing)
{
    RichTextBox box("one two one");
    box.set_SelStart(4);
    box.set_SelLength(3);
    EXPECT_EQ(box.Find("three", 0, 11), -1);
    EXPECT_EQ(box.SelStart(), 4);
    EXPECT_EQ(box.SelText(), "two");
    // With 1 as the fourth argument the search still ignores case and finds the second one at 8.
    EXPECT_EQ(box.Find("ONE", 1, 11, 1), 8);
    EXPECT_EQ(box.SelText(), "one");
}

TEST(RichTextBoxTest, ANegativeStartIsRefused)
{
    RichTextBox box("abc");
    try {
        box.Find("a", -1, 3);
        FAIL() << "no error";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.number(), platform::error_number::invalid_call);
    }
}

TEST(RichTextBoxTest, SelStartAndSelLength)
{
    // Setting SelStart empties the selection, and values beyond the text are cut to it: from 6 in
    // the 11-character text a length of 100 becomes 5, and a start of 100 becomes 11; negative
    // values throw.
    RichTextBox box("zwölf Äpfel");
    box.set_SelStart(3);
    EXPECT_EQ(box.SelLength(), 0);
    EXPECT_EQ(box.SelText(), "");
    box.set_SelLength(2);
    EXPECT_EQ(box.SelText(), "lf");
    box.set_SelStart(6);
    EXPECT_EQ(box.SelLength(), 0);
    box.set_SelLength(100);  // up to the end
    EXPECT_EQ(box.SelLength(), 5);
    EXPECT_EQ(box.SelText(), "Äpfel");
    box.set_SelStart(100);
    EXPECT_EQ(box.SelStart(), 11);
    EXPECT_THROW(box.set_SelStart(-1), platform::Error);
    EXPECT_THROW(box.set_SelLength(-1), platform::Error);
}

TEST(RichTextBoxTest, SelTextPutReplacesInsertsAndDeletes)
{
    // After a replacement the caret stands just past the new text with an empty selection: / at 1
    // leaves it at 2, ü inserted at 2 leaves it at 3, and the deletion at 4 leaves it at 4.
    RichTextBox box("a\\b\\c");
    box.Find("\\", 0, 5);
    box.set_SelText("/");
    EXPECT_EQ(box.Text(), "a/b\\c");
    EXPECT_EQ(box.SelStart(), 2);
    EXPECT_EQ(box.SelLength(), 0);

    box.set_SelText("ü");  // empty selection: insert at the caret
    EXPECT_EQ(box.Text(), "a/üb\\c");
    EXPECT_EQ(box.SelStart(), 3);

    box.set_SelStart(4);
    box.set_SelLength(1);
    box.set_SelText("");  // delete
    EXPECT_EQ(box.Text(), "a/üb" "c");
    EXPECT_EQ(box.SelStart(), 4);
}

// The save routine's loops: search from the caret, then replace or delete at it.
TEST(RichTextBoxTest, LoopsFromTheCaretRewriteTheWholeText)
{
    RichTextBox box("<img src=\"C:\\Site\\a.gif\">ü\r\n<a href=\"file:///c:/SITE/b.htm\">C:\\other\\c.gif c:\\site\\</a>");

    box.set_SelStart(0);
    while (box.Find("c:\\site\\", box.SelStart(), -1) >= 0)
        box.set_SelText("");
    box.set_SelStart(0);
    while (box.Find("\\", box.SelStart(), -1) >= 0)
        box.set_SelText("/");
    box.set_SelStart(0);
    while (box.Find("FILE://", box.SelStart(), -1) >= 0)
        box.set_SelText("");

    EXPECT_EQ(box.Text(), "<img src=\"a.gif\">ü\r\n<a href=\"/c:/SITE/b.htm\">C:/other/c.gif </a>");
}

// A text handed over or given away is the same text as one copied: the box
// that takes it edits and searches it as any other, and the box that gives it
// is left empty.
TEST(RichTextBoxTest, TextsHandedOverAndGivenAwayWithoutACopy)
{
    RichTextBox first;
    first.set_Text(std::string("<META name=GENERATOR> caf\xC3\xA9 C:\\Site\\a.gif"));
    first.set_SelStart(3);
    RichTextBox second;
    // take_text_of leaves first empty and both selections at 0.
    second.take_text_of(first);
    EXPECT_EQ(first.Text(), "");
    EXPECT_EQ(first.SelStart(), 0);
    EXPECT_EQ(second.SelStart(), 0);
    EXPECT_EQ(second.SelLength(), 0);

    // Finding the 21-character tag at 0 selects it, and replacing it with the 7-character stamp
    // leaves the caret at 7, from which the path is found at 13.
    EXPECT_EQ(second.Find("<meta NAME=generator>", 0), 0);
    second.set_SelText("<stamp>");
    EXPECT_EQ(second.Find("C:\\SITE\\", second.SelStart()), 13);
    second.set_SelText("");
    EXPECT_EQ(second.Find("CAFÉ", 0), 8);
    EXPECT_EQ(second.release_text(), "<stamp> café a.gif");
    EXPECT_EQ(second.Text(), "");
    EXPECT_EQ(second.Find("a", 0), -1);

    second.set_Text(std::string("caf\xe9"));  // not UTF-8: taken as Windows-1252
    EXPECT_EQ(second.Text(), "café");
    EXPECT_EQ(second.Find("É", 0), 3);
}
