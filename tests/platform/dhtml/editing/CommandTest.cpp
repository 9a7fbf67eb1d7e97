// The editing commands, one small page each: the page and selection before,
// the command, the page and selection after; then undo and redo of each.
#include "tests/platform/dhtml/editing/EditingFixture.h"

#include "platform/dhtml/ChangeLog.h"
#include "platform/dhtml/ReadBack.h"
#include "platform/dhtml/editing/CommandTable.h"
#include "platform/dhtml/editing/TreeEdits.h"
#include "platform/error/Error.h"

#include <ostream>
#include <utility>
#include <vector>

namespace platform::dhtml::editing {
namespace {

namespace dc = design_command;

// Checks the design-editing commands by number through EditingFixture, whose m_engine, m_editor,
// m_clipboard and m_counter every test here uses. The three table-driven suites follow one path:
// load a page, select a visible text or put a caret at its start, run a command, then compare the
// serialized page and selection. EditCommand also undoes and redoes each change and watches a
// ChangeLog to see the document edited in place. FailingCommand expects an Error with page, dirty
// flag, observer count and history untouched, and ReadingCommand expects a text reply and no
// change.
enum class Where { text, caret };

// One changing command: the page source to load, the text to find in it, the command number with
// its value, and the expected page source afterwards; an empty `selected` skips the selection
// check, as most caret, delete and table cases do.
struct EditCase {
    const char* name;
    const char* before;
    const char* select;  // a visible text
    // With Where::caret the text only locates a caret at its start: delete_caret finds "ello" in
    // "Hello" and Delete removes the e, giving "Hllo".
    Where where;
    // A design_command number; value is its argument, such as the colour for SETFORECOLOR or the
    // size for SETFONTSIZE, and empty for commands that take none.
    int command;
    const char* value;
    const char* after;
    const char* selected;  // the selection afterwards, as HTML
};

// Google Test prints a parameter through PrintTo in failure messages; printing the case name keeps
// them short instead of dumping the struct's bytes.
void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

// Only elements an edit writes come out with upper-case tags and rewritten styles, while untouched
// ones keep their source. bold_off_splits removes bold from Hello alone and rewraps " world" in a
// new B; bold_across formats each paragraph's piece separately, so the selection reads back as two
// paragraphs. The z-index cases trace: no index brought forward gives 1, 2 sent backward gives 1,
// -4 brought above text gives 1, and sending to back or bringing to front goes one past the other
// box's -2 or 3, giving -3 or 4.
const EditCase k_edits[] = {
    { "bold", "<P>Hello world</P>", "world", Where::text, dc::BOLD, "", "<P>Hello <B>world</B></P>", "world" },
    { "bold_off", "<P>Hello <b>world</b></P>", "world", Where::text, dc::BOLD, "", "<P>Hello world</P>", "world" },
    { "bold_off_splits", "<p><b>Hello world</b></p>", "Hello", Where::text, dc::BOLD, "",
        "<p>Hello<B> world</B></p>", "Hello" },
    { "bold_strong_off", "<P><strong>Hi</strong></P>", "Hi", Where::text, dc::BOLD, "", "<P>Hi</P>", "Hi" },
    { "bold_caret_word", "<P>Hello world</P>", "orld", Where::caret, dc::BOLD, "", "<P>Hello <B>world</B></P>", "" },
    { "bold_across", "<P>One</P><P>Two</P>", "neTw", Where::text, dc::BOLD, "",
        "<P>O<B>ne</B></P><P><B>Tw</B>o</P>", "<P><B>ne</B></P><P><B>Tw</B></P>" },
    { "bold_keeps_references", "<P>caf&eacute; &mdash; &copy; 2</P>", "\xE2\x80\x94 \xC2\xA9", Where::text, dc::BOLD,
        "", "<P>caf&eacute; <B>&mdash; &copy;</B> 2</P>", "&mdash; &copy;" },
    { "bold_over_partly_bold", "<P>One <B>two</B> three</P>", "One two three", Where::text, dc::BOLD, "",
        "<P><B>One two three</B></P>", "One two three" },
    { "bold_over_nested_pieces", "<P>a <I>b <B>c</B></I> d</P>", "a b c d", Where::text, dc::BOLD, "",
        "<P><B>a <I>b c</I> d</B></P>", "a <I>b c</I> d" },
    { "bold_over_paragraphs_once_each", "<P>One <B>two</B></P><P>three</P>", "One twothree", Where::text, dc::BOLD, "",
        "<P><B>One two</B></P><P><B>three</B></P>", "<P><B>One two</B></P><P><B>three</B></P>" },
    { "italic", "<P>Hello world</P>", "Hello", Where::text, dc::ITALIC, "", "<P><I>Hello</I> world</P>", "Hello" },
    { "italic_over_partly_italic", "<P>a <I>b</I> c d</P>", "a b c", Where::text, dc::ITALIC, "",
        "<P><I>a b c</I> d</P>", "a b c" },
    { "underline_over_a_link", "<P>a <A href=x>b</A> c</P>", "a b c", Where::text, dc::UNDERLINE, "",
        "<P><U>a <A href=x>b</A> c</U></P>", "a <A href=x>b</A> c" },
    { "italic_em_off", "<P><em>Hello</em></P>", "Hello", Where::text, dc::ITALIC, "", "<P>Hello</P>", "Hello" },
    { "underline", "<P>Hello world</P>", "lo w", Where::text, dc::UNDERLINE, "", "<P>Hel<U>lo w</U>orld</P>", "lo w" },
    { "fore_color", "<P>Hello world</P>", "world", Where::text, dc::SETFORECOLOR, "#FF0000",
        "<P>Hello <FONT color=#ff0000>world</FONT></P>", "world" },
    { "fore_color_name", "<P>Hi</P>", "Hi", Where::text, dc::SETFORECOLOR, "navy",
        "<P><FONT color=#000080>Hi</FONT></P>", "Hi" },
    { "fore_color_on_font", "<P><font size=2>Hi</font></P>", "Hi", Where::text, dc::SETFORECOLOR, "#00FF00",
        "<P><FONT size=2 color=#00ff00>Hi</FONT></P>", "Hi" },
    { "font_name", "<P>Hi</P>", "Hi", Where::text, dc::SETFONTNAME, "Arial", "<P><FONT face=Arial>Hi</FONT></P>", "Hi" },
    { "font_name_blanks", "<P>Hi</P>", "Hi", Where::text, dc::SETFONTNAME, "Times New Roman",
        "<P><FONT face=\"Times New Roman\">Hi</FONT></P>", "Hi" },
    { "font_size", "<P>Hi</P>", "Hi", Where::text, dc::SETFONTSIZE, "7", "<P><FONT size=7>Hi</FONT></P>", "Hi" },
    { "font_size_over_partly_sized", "<P>One <FONT size=2>two</FONT> three</P>", "One two three", Where::text,
        dc::SETFONTSIZE, "5", "<P><FONT size=5>One two three</FONT></P>", "One two three" },
    { "font_size_keeps_other_attributes", "<P>One <FONT size=2 color=red>two</FONT> three</P>", "One two three",
        Where::text, dc::SETFONTSIZE, "5", "<P><FONT size=5>One <FONT color=red>two</FONT> three</FONT></P>",
        "One <FONT color=red>two</FONT> three" },
    { "justify_center", "<P>Hello</P>", "ell", Where::text, dc::JUSTIFYCENTER, "", "<P align=center>Hello</P>", "ell" },
    { "justify_right_loose_text", "Hello<BR>there<P>x</P>", "there", Where::caret, dc::JUSTIFYRIGHT, "",
        "<P align=right>Hello<BR>there</P><P>x</P>", "" },
    { "justify_left", "<p align=center>Hi</p>", "Hi", Where::text, dc::JUSTIFYLEFT, "", "<P align=left>Hi</P>", "Hi" },
    { "indent", "<P>Hello</P>", "Hello", Where::text, dc::INDENT, "",
        "<BLOCKQUOTE dir=ltr style=\"MARGIN-RIGHT: 0px\"><P>Hello</P></BLOCKQUOTE>", "Hello" },
    { "outdent", "<BLOCKQUOTE><P>Hello</P></BLOCKQUOTE>", "Hello", Where::text, dc::OUTDENT, "", "<P>Hello</P>", "Hello" },
    { "order_list", "<P>One</P><P>Two</P>", "OneTwo", Where::text, dc::ORDERLIST, "",
        "<OL><LI>One</LI><LI>Two</LI></OL>", "<LI>One</LI><LI>Two</LI>" },
    { "order_list_off", "<OL><LI>One</LI></OL>", "One", Where::text, dc::ORDERLIST, "", "<P>One</P>", "One" },
    { "unorder_list", "<P>One</P>", "One", Where::caret, dc::UNORDERLIST, "", "<UL><LI>One</LI></UL>", "" },
    { "unorder_list_takes_items_in", "<UL><LI>one</LI></UL><P>two</P>", "onetwo", Where::text, dc::UNORDERLIST, "",
        "<UL><LI>one</LI><LI>two</LI></UL>", "<LI>one</LI><LI>two</LI>" },
    { "order_list_before_a_list", "<P>zero</P><OL><LI>one</LI><LI>x</LI></OL>", "zeroone", Where::text, dc::ORDERLIST,
        "", "<OL><LI>zero</LI><LI>one</LI></OL><OL><LI>x</LI></OL>", "<LI>zero</LI><LI>one</LI>" },
    { "unorder_list_from_ordered", "<OL><LI>One</LI></OL>", "One", Where::text, dc::UNORDERLIST, "",
        "<UL><LI>One</LI></UL>", "One" },
    { "unlink", "<P><A href=\"x.html\">link</A> text</P>", "link", Where::text, dc::UNLINK, "", "<P>link text</P>", "link" },
    { "delete", "<P>Hello world</P>", "lo wo", Where::text, dc::DELETE, "", "<P>Helrld</P>", "" },
    { "delete_across", "<P>Hello <b>big</b> world</P>", "lo big wo", Where::text, dc::DELETE, "", "<P>Helrld</P>", "" },
    { "delete_caret", "<P>Hello</P>", "ello", Where::caret, dc::DELETE, "", "<P>Hllo</P>", "" },
    { "cut", "<P>Hello world</P>", " world", Where::text, dc::CUT, "", "<P>Hello</P>", "" },
    { "insert_row", "<TABLE><TR><TD>a</TD><TD>b</TD></TR><TR><TD>c</TD><TD>d</TD></TR></TABLE>", "c", Where::caret,
        dc::INSERTROW, "", "<TABLE><TR><TD>a</TD><TD>b</TD></TR><TR><TD></TD><TD></TD></TR><TR><TD>c</TD><TD>d</TD></TR></TABLE>", "" },
    { "insert_col", "<TABLE><TR><TD>a</TD><TD>b</TD></TR><TR><TD>c</TD><TD>d</TD></TR></TABLE>", "b", Where::caret,
        dc::INSERTCOL, "", "<TABLE><TR><TD>a</TD><TD></TD><TD>b</TD></TR><TR><TD>c</TD><TD></TD><TD>d</TD></TR></TABLE>", "" },
    { "insert_cell", "<TABLE><TR><TD>a</TD></TR></TABLE>", "a", Where::caret, dc::INSERTCELL, "",
        "<TABLE><TR><TD></TD><TD>a</TD></TR></TABLE>", "" },
    { "delete_cells", "<TABLE><TR><TD>a</TD><TD>b</TD></TR></TABLE>", "a", Where::caret, dc::DELETECELLS, "",
        "<TABLE><TR><TD>b</TD></TR></TABLE>", "" },
    { "delete_rows", "<TABLE><TR><TD>a</TD></TR><TR><TD>c</TD></TR></TABLE>", "c", Where::caret, dc::DELETEROWS, "",
        "<TABLE><TR><TD>a</TD></TR></TABLE>", "" },
    { "delete_last_row", "<P>x</P><TABLE><TR><TD>a</TD></TR></TABLE>", "a", Where::caret, dc::DELETEROWS, "", "<P>x</P>", "" },
    { "delete_cols", "<TABLE><TR><TD>a</TD><TD>b</TD></TR><TR><TD>c</TD><TD>d</TD></TR></TABLE>", "b", Where::caret,
        dc::DELETECOLS, "", "<TABLE><TR><TD>a</TD></TR><TR><TD>c</TD></TR></TABLE>", "" },
    { "merge_cells", "<TABLE><TR><TD>a</TD><TD>b</TD><TD>c</TD></TR></TABLE>", "ab", Where::text, dc::MERGECELLS, "",
        "<TABLE><TR><TD colSpan=2>ab</TD><TD>c</TD></TR></TABLE>", "" },
    { "split_cell", "<TABLE><TR><TD colspan=3>a</TD></TR></TABLE>", "a", Where::caret, dc::SPLITCELL, "",
        "<TABLE><TR><TD>a</TD><TD></TD><TD></TD></TR></TABLE>", "" },
    { "make_absolute", "<DIV>box</DIV>", "box", Where::caret, dc::MAKE_ABSOLUTE, "",
        "<DIV style=\"POSITION: absolute\">box</DIV>", "" },
    { "make_absolute_off", "<DIV style=\"position:absolute; left:5px\">box</DIV>", "box", Where::caret, dc::MAKE_ABSOLUTE,
        "", "<DIV style=\"LEFT: 5px\">box</DIV>", "" },
    { "lock_element", "<DIV style=\"position:absolute\">box</DIV>", "box", Where::caret, dc::LOCK_ELEMENT, "",
        "<DIV style=\"position:absolute\" Design_Time_Lock=true>box</DIV>", "" },
    { "bring_forward", "<DIV style=\"position:absolute\">box</DIV>", "box", Where::caret, dc::BRING_FORWARD, "",
        "<DIV style=\"POSITION: absolute; Z-INDEX: 1\">box</DIV>", "" },
    { "send_backward", "<DIV style=\"position:absolute; z-index:2\">box</DIV>", "box", Where::caret, dc::SEND_BACKWARD, "",
        "<DIV style=\"POSITION: absolute; Z-INDEX: 1\">box</DIV>", "" },
    { "send_below_text", "<DIV style=\"position:absolute\">box</DIV>", "box", Where::caret, dc::SEND_BELOW_TEXT, "",
        "<DIV style=\"POSITION: absolute; Z-INDEX: -1\">box</DIV>", "" },
    { "bring_above_text", "<DIV style=\"position:absolute;z-index:-4\">box</DIV>", "box", Where::caret,
        dc::BRING_ABOVE_TEXT, "", "<DIV style=\"POSITION: absolute; Z-INDEX: 1\">box</DIV>", "" },
    { "send_to_back", "<DIV style=\"position:absolute\">box</DIV><DIV style=\"position:absolute;z-index:-2\">x</DIV>", "box",
        Where::caret, dc::SEND_TO_BACK, "",
        "<DIV style=\"POSITION: absolute; Z-INDEX: -3\">box</DIV><DIV style=\"position:absolute;z-index:-2\">x</DIV>", "" },
    { "bring_to_front", "<DIV style=\"position:absolute\">box</DIV><DIV style=\"position:absolute;z-index:3\">x</DIV>", "box",
        Where::caret, dc::BRING_TO_FRONT, "",
        "<DIV style=\"POSITION: absolute; Z-INDEX: 4\">box</DIV><DIV style=\"position:absolute;z-index:3\">x</DIV>", "" },
};

// Runs each k_edits case through the editing fixture as a value-parameterized test.
class EditCommand : public EditingFixture, public ::testing::TestWithParam<EditCase> {};

TEST_P(EditCommand, ChangesThePageOnceAndUndoesAndRedoes)
{
    const EditCase& c = GetParam();
    load(c.before);
    select(c.select, c.where == Where::caret);
    // Kept to check that undo restores the selection as well as the page.
    std::string selection_before = selected();

    // A changing command returns no reply; only read commands answer with text, as ReadingCommand
    // checks.
    EXPECT_FALSE(run(c.command, c.value).has_value());
    EXPECT_EQ(page(), c.after);
    // An empty expected selection skips the check rather than demanding an empty one.
    if (*c.selected) {
        EXPECT_EQ(selected(), c.selected);
    }
    // One notification per command; bold_across edits two paragraphs and still counts 1.
    EXPECT_EQ(m_counter.count, 1);
    EXPECT_TRUE(m_engine.IsDirty());

    // Undo and redo change the page where the step changed it: it is not read anew.
    ChangeLog log;
    // Attached only after the command, so the log records undo and redo alone.
    m_engine.add_observer(log);
    // Taken again before each of undo and redo, so each replaced() check covers that one run.
    log.taken(m_engine.DOM());
    run(dc::UNDO);
    EXPECT_FALSE(log.replaced());
    EXPECT_EQ(page(), c.before);
    // Undo also puts back the selection recorded before the command.
    EXPECT_EQ(selected(), selection_before);
    log.taken(m_engine.DOM());
    run(dc::REDO);
    EXPECT_FALSE(log.replaced());
    // Removed before the local log leaves scope, so the engine holds no observer that is gone.
    m_engine.remove_observer(log);
    EXPECT_EQ(page(), c.after);
    if (*c.selected) {
        EXPECT_EQ(selected(), c.selected);
    }
}

// Names each instance by its case name, so names must stay unique and made of letters, digits and
// underscores, as Google Test requires.
INSTANTIATE_TEST_SUITE_P(Commands, EditCommand, ::testing::ValuesIn(k_edits),
    [](const auto& info) { return std::string(info.param.name); });

// A command that must be refused; no expected page is needed because the page must stay as loaded.
struct FailureCase {
    const char* name;
    const char* before;
    const char* select;
    Where where;
    int command;
    const char* value;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

// Refusals by kind: table commands with the caret outside a table, merging one cell or cells of
// two rows, splitting a cell with no span, undo and redo with nothing recorded, rejected argument
// values (size 8 or a word, a colour of five hex digits, an empty font name), outdent, unlink and
// positioning with nothing to act on, copy or cut of a bare caret, paste from an empty clipboard,
// find, and the number 5001. SETFONTSIZE accepts 7 in k_edits, while 8 here and 0 in the group
// test are refused.
const FailureCase k_failures[] = {
    { "delete_cells_outside_table", "<P>Hi</P>", "Hi", Where::caret, dc::DELETECELLS, "" },
    { "delete_cols_outside_table", "<P>Hi</P>", "Hi", Where::caret, dc::DELETECOLS, "" },
    { "delete_rows_outside_table", "<P>Hi</P>", "Hi", Where::caret, dc::DELETEROWS, "" },
    { "insert_cell_outside_table", "<P>Hi</P>", "Hi", Where::caret, dc::INSERTCELL, "" },
    { "insert_col_outside_table", "<P>Hi</P>", "Hi", Where::caret, dc::INSERTCOL, "" },
    { "insert_row_outside_table", "<P>Hi</P>", "Hi", Where::caret, dc::INSERTROW, "" },
    { "merge_one_cell", "<TABLE><TR><TD>a</TD></TR></TABLE>", "a", Where::caret, dc::MERGECELLS, "" },
    { "merge_cells_of_two_rows", "<TABLE><TR><TD>a</TD></TR><TR><TD>b</TD></TR></TABLE>", "ab", Where::text, dc::MERGECELLS, "" },
    { "split_plain_cell", "<TABLE><TR><TD>a</TD></TR></TABLE>", "a", Where::caret, dc::SPLITCELL, "" },
    { "undo_nothing", "<P>Hi</P>", "Hi", Where::text, dc::UNDO, "" },
    { "redo_nothing", "<P>Hi</P>", "Hi", Where::text, dc::REDO, "" },
    { "font_size_eight", "<P>Hi</P>", "Hi", Where::text, dc::SETFONTSIZE, "8" },
    { "font_size_word", "<P>Hi</P>", "Hi", Where::text, dc::SETFONTSIZE, "Size " },
    { "colour_no_colour", "<P>Hi</P>", "Hi", Where::text, dc::SETFORECOLOR, "#12345" },
    { "font_name_empty", "<P>Hi</P>", "Hi", Where::text, dc::SETFONTNAME, "" },
    { "outdent_not_indented", "<P>Hi</P>", "Hi", Where::text, dc::OUTDENT, "" },
    { "outdent_loose_text", "Hi", "Hi", Where::text, dc::OUTDENT, "" },
    { "unlink_no_link", "<P>Hi</P>", "Hi", Where::text, dc::UNLINK, "" },
    { "make_absolute_body_text", "Hi", "Hi", Where::caret, dc::MAKE_ABSOLUTE, "" },
    { "lock_in_flow", "<DIV>Hi</DIV>", "Hi", Where::caret, dc::LOCK_ELEMENT, "" },
    { "bring_forward_in_flow", "<DIV>Hi</DIV>", "Hi", Where::caret, dc::BRING_FORWARD, "" },
    { "send_to_back_in_flow", "<DIV>Hi</DIV>", "Hi", Where::caret, dc::SEND_TO_BACK, "" },
    { "copy_caret", "<P>Hi</P>", "Hi", Where::caret, dc::COPY, "" },
    { "cut_caret", "<P>Hi</P>", "Hi", Where::caret, dc::CUT, "" },
    { "paste_empty_clipboard", "<P>Hi</P>", "Hi", Where::caret, dc::PASTE, "" },
    { "find_without_dialogs", "<P>Hi</P>", "Hi", Where::caret, dc::FINDTEXT, "" },
    { "unknown_number", "<P>Hi</P>", "Hi", Where::caret, 5001, "" },
};

class FailingCommand : public EditingFixture, public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailingCommand, RaisesAndLeavesThePage)
{
    const FailureCase& c = GetParam();
    load(c.before);
    select(c.select, c.where == Where::caret);
    // Page and selection are taken before the attempt so the checks after it can prove nothing
    // moved.
    std::string before = page();
    std::string selection = selected();
    // Only Error is caught; any other exception leaves the test body and Google Test reports it as
    // a failure.
    try {
        run(c.command, c.value);
        // ADD_FAILURE records a non-fatal failure, so a command that wrongly succeeds still goes
        // through the state checks below.
        ADD_FAILURE() << "no failure";
    } catch (const Error& error) {
        // Every refusal carries the same number and source; only the description, which must not
        // be empty, may differ.
        EXPECT_EQ(error.number(), error_number::invalid_call);
        EXPECT_EQ(error.source(), "DHTMLEdit");
        EXPECT_FALSE(error.description().empty());
    }
    EXPECT_EQ(page(), before);
    EXPECT_EQ(selected(), selection);
    // A refused command marks nothing dirty and tells no observer.
    EXPECT_FALSE(m_engine.IsDirty());
    EXPECT_EQ(m_counter.count, 0);
    // The page was freshly loaded, so a failure that still recorded a step would let UNDO succeed
    // here; with an empty history it must throw.
    EXPECT_THROW(run(dc::UNDO), Error);
}

INSTANTIATE_TEST_SUITE_P(Commands, FailingCommand, ::testing::ValuesIn(k_failures),
    [](const auto& info) { return std::string(info.param.name); });

// A read case: reply is the exact text expected, where an empty text stands for mixed values over
// the selection, as in name_mixed, size_mixed and colour_mixed.
struct ReadCase {
    const char* name;
    const char* page;
    const char* select;
    Where where;
    int command;
    const char* reply;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

// Replies trace as follows: plain text gives Times New Roman, size 3 and #000000; size=+2 over 3
// gives 5; an inner FONT wins over the outer; an unreadable colour such as bluish falls back to
// #000000; a style wins over an enclosing FONT, with 24px giving 5, 8pt 1, x-large 5 and 200%
// inside size 4 giving 6; H1 gives 6 and H6 gives 1. Colours come back as upper-case hex, from the
// text's own element, an ancestor's style or the body's text attribute.
const ReadCase k_reads[] = {
    { "name_default", "<P>Hi</P>", "Hi", Where::text, dc::GETFONTNAME, "Times New Roman" },
    { "name_of_font", "<P><font face=\"Arial\">Hi</font></P>", "Hi", Where::text, dc::GETFONTNAME, "Arial" },
    { "name_at_caret", "<P><font face=Verdana>Hi</font></P>", "i", Where::caret, dc::GETFONTNAME, "Verdana" },
    { "name_mixed", "<P><font face=Arial>A</font>B</P>", "AB", Where::text, dc::GETFONTNAME, "" },
    { "size_default", "<P>Hi</P>", "Hi", Where::text, dc::GETFONTSIZE, "3" },
    { "size_of_font", "<P><font size=6>Hi</font></P>", "Hi", Where::text, dc::GETFONTSIZE, "6" },
    { "size_relative", "<P><font size=+2>Hi</font></P>", "Hi", Where::text, dc::GETFONTSIZE, "5" },
    { "size_inner_font_counts", "<font size=1><font size=4>Hi</font></font>", "Hi", Where::text, dc::GETFONTSIZE, "4" },
    { "size_mixed", "<P><font size=1>A</font><font size=2>B</font></P>", "AB", Where::text, dc::GETFONTSIZE, "" },
    { "colour_default", "<P>Hi</P>", "Hi", Where::text, dc::GETFORECOLOR, "#000000" },
    { "colour_name", "<P><font color=red>Hi</font></P>", "Hi", Where::text, dc::GETFORECOLOR, "#FF0000" },
    { "colour_hex", "<P><font color=\"#00a0ff\">Hi</font></P>", "Hi", Where::caret, dc::GETFORECOLOR, "#00A0FF" },
    { "colour_not_a_colour", "<P><font color=\"bluish\">Hi</font></P>", "Hi", Where::text, dc::GETFORECOLOR, "#000000" },
    { "name_of_style", "<P style=\"font-family: Verdana, sans-serif\">Hi</P>", "Hi", Where::text, dc::GETFONTNAME,
        "Verdana, sans-serif" },
    { "name_style_inside_font", "<font face=Arial><span style=\"FONT-FAMILY: Courier\">Hi</span></font>", "Hi",
        Where::text, dc::GETFONTNAME, "Courier" },
    { "size_of_style_pixels", "<P><span style=\"font-size: 24px\">Hi</span></P>", "Hi", Where::text, dc::GETFONTSIZE, "5" },
    { "size_of_style_points", "<P style=\"font-size:8pt\">Hi</P>", "Hi", Where::text, dc::GETFONTSIZE, "1" },
    { "size_of_style_keyword", "<P style=\"font-size:x-large\">Hi</P>", "Hi", Where::text, dc::GETFONTSIZE, "5" },
    { "size_style_relative_to_font", "<font size=4><span style=\"font-size:200%\">Hi</span></font>", "Hi", Where::text,
        dc::GETFONTSIZE, "6" },
    { "size_of_heading", "<H1>Hi</H1>", "Hi", Where::text, dc::GETFONTSIZE, "6" },
    { "size_of_small_heading", "<H6>Hi</H6>", "Hi", Where::caret, dc::GETFONTSIZE, "1" },
    { "size_mixed_heading", "<H2>A</H2><P>B</P>", "AB", Where::text, dc::GETFONTSIZE, "" },
    { "colour_of_style", "<P><span style=\"color: green\">Hi</span></P>", "Hi", Where::text, dc::GETFORECOLOR, "#008000" },
    { "colour_of_parent_style", "<DIV style=\"COLOR: #123456\"><P>Hi</P></DIV>", "Hi", Where::text, dc::GETFORECOLOR,
        "#123456" },
    { "colour_of_body_text", "<html><body text=navy><P>Hi</P></body></html>", "Hi", Where::text, dc::GETFORECOLOR,
        "#000080" },
    { "colour_font_inside_body_text", "<html><body text=navy><font color=red>A</font>B</body></html>", "AB", Where::text,
        dc::GETFORECOLOR, "" },
    { "colour_mixed", "<P><font color=red>A</font>B</P>", "AB", Where::text, dc::GETFORECOLOR, "" },
};

class ReadingCommand : public EditingFixture, public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadingCommand, RepliesWithText)
{
    const ReadCase& c = GetParam();
    load(c.page);
    select(c.select, c.where == Where::caret);
    // The reply is compared as an optional, so an empty reply text must still be present, not
    // absent.
    EXPECT_EQ(run(c.command), std::optional<std::string>(c.reply));
    // Reading leaves the page clean and tells no observer.
    EXPECT_FALSE(m_engine.IsDirty());
    EXPECT_EQ(m_counter.count, 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, ReadingCommand, ::testing::ValuesIn(k_reads),
    [](const auto& info) { return std::string(info.param.name); });

// A plain fixture for the tests that need no parameter table.
class Commands : public EditingFixture, public ::testing::Test {};

TEST_F(Commands, EveryPublishedNumberIsInTheTable)
{
    // Every design_command number the tests name, each looked up in the command table.
    for (int number : { dc::BOLD, dc::COPY, dc::CUT, dc::DELETE, dc::DELETECELLS, dc::DELETECOLS, dc::DELETEROWS,
             dc::FINDTEXT, dc::FONT, dc::GETFONTNAME, dc::GETFONTSIZE, dc::GETFORECOLOR, dc::HYPERLINK, dc::IMAGE,
             dc::INDENT, dc::INSERTCELL, dc::INSERTCOL, dc::INSERTROW, dc::ITALIC, dc::JUSTIFYCENTER, dc::JUSTIFYLEFT,
             dc::JUSTIFYRIGHT, dc::LOCK_ELEMENT, dc::MAKE_ABSOLUTE, dc::MERGECELLS, dc::ORDERLIST, dc::OUTDENT,
             dc::PASTE, dc::REDO, dc::SELECTALL, dc::SEND_BACKWARD, dc::BRING_FORWARD, dc::SEND_BELOW_TEXT,
             dc::BRING_ABOVE_TEXT, dc::SEND_TO_BACK, dc::BRING_TO_FRONT, dc::SETFONTNAME, dc::SETFONTSIZE,
             dc::SETFORECOLOR, dc::SPLITCELL, dc::UNDERLINE, dc::UNDO, dc::UNLINK, dc::UNORDERLIST, dc::PROPERTIES }) {
        const CommandDefinition* command = find_command(number);
        ASSERT_NE(command, nullptr) << number;
        // A command has a value function exactly when its effect is read, and an action exactly
        // when it is not, so no command has both or neither.
        EXPECT_EQ(command->value != nullptr, command->effect == CommandEffect::read) << command->name;
        EXPECT_EQ(command->action == nullptr, command->effect == CommandEffect::read) << command->name;
    }
}

TEST_F(Commands, CopyPutsHtmlAndTextOnTheClipboardAndChangesNothing)
{
    // The HTML copy keeps the source bytes of the B, lower-case tag and class included, while the
    // text copy drops the markup.
    load("<P>Hello <b class=x>big</b> world<BR>next</P>");
    select("big wor");
    run(dc::COPY);
    EXPECT_EQ(m_clipboard.m_html, "<b class=x>big</b> wor");
    EXPECT_EQ(m_clipboard.m_text, "big wor");
    run(dc::SELECTALL);
    // SELECTALL notifies the observers once, as a later test shows, so the count is reset to check
    // that COPY adds nothing.
    m_counter.count = 0;
    run(dc::COPY);
    EXPECT_EQ(m_clipboard.m_html, "<P>Hello <b class=x>big</b> world<BR>next</P>");
    // The BR becomes a CR LF pair in the text copy.
    EXPECT_EQ(m_clipboard.m_text, "Hello big world\r\nnext");
    EXPECT_FALSE(m_engine.IsDirty());
    EXPECT_EQ(m_counter.count, 0);
}

TEST_F(Commands, CopiedTextHasALineEndBetweenParagraphsAndItems)
{
    const struct {
        const char* page;
        const char* text;
    } cases[] = {
        { "<P>One</P>\n<P>Two</P>", "One\r\nTwo" },
        { "<UL>\n<LI>one\n<LI>two</LI></UL><P>three</P>", "one\r\ntwo\r\nthree" },
        { "<H1>Title</H1>loose <B>text</B><DIV><P>in</P></DIV>", "Title\r\nloose text\r\nin" },
        { "<P>line<BR></P><P>next</P>", "line\r\nnext" },
    };
    // Source newlines between blocks add no line end of their own, an LI without its end tag still
    // ends a line, loose text after a heading is a line of its own, and a BR closing a paragraph
    // does not double the line end before the next one.
    for (const auto& c : cases) {
        load(c.page);
        run(dc::SELECTALL);
        run(dc::COPY);
        EXPECT_EQ(m_clipboard.m_text, c.text) << c.page;
    }
}

TEST_F(Commands, DeleteAtATextsEndTakesTheNextCharacterOfItsParagraph)
{
    load("<P>Hel<B>lo</B> you</P>");
    select("Hel");
    // Collapses the selection to a caret after "Hel", the end of that text node, so Delete must
    // reach into the next node, inside the B.
    m_editor.set_selection(Selection::caret(m_editor.selection().end()));
    run(dc::DELETE);
    // The l at the start of the bold text went, not the B itself.
    EXPECT_EQ(page(), "<P>Hel<B>o</B> you</P>");
    run(dc::UNDO);
    EXPECT_EQ(page(), "<P>Hel<B>lo</B> you</P>");
}

// Delete (the command the window-wide Del runs) takes what the Delete key takes.
TEST_F(Commands, DeleteAtAParagraphsEndJoinsTheNextOne)
{
    load("<P>Hi</P><P>there</P>");
    select("i");
    // The caret sits after "i", at the end of the first paragraph.
    m_editor.set_selection(Selection::caret(m_editor.selection().end()));
    run(dc::DELETE);
    // Delete there merges the second paragraph's text into the first.
    EXPECT_EQ(page(), "<P>Hithere</P>");
    run(dc::UNDO);
    EXPECT_EQ(page(), "<P>Hi</P><P>there</P>");
}

TEST_F(Commands, DeletingOrCuttingASelectionOverParagraphsJoinsWhatIsLeft)
{
    for (int command : { dc::DELETE, dc::CUT }) {
        // Reloaded each pass so DELETE and CUT start from the same page.
        load("<P>one two</P><P>three four</P>");
        select("two");
        // A selection over two paragraphs is built from the start of one found text and the end of
        // another: from "two" to the end of "thr".
        Position start = m_editor.selection().start();
        select("thr");
        m_editor.set_selection(Selection(start, m_editor.selection().end()));
        run(command);
        // What is left of both paragraphs joins into one: "one " and "ee four".
        EXPECT_EQ(page(), "<P>one ee four</P>") << command;
    }
}

TEST_F(Commands, PasteTakesTheHtmlElseTheText)
{
    load("<P>Hello world</P>");
    select("world");
    // put takes the HTML, then the text; the HTML is pasted when present.
    m_clipboard.put("<I>new</I>", "new");
    run(dc::PASTE);
    EXPECT_EQ(page(), "<P>Hello <I>new</I></P>");
    // With no HTML the text is pasted: the < is escaped and the CR LF becomes a BR.
    m_clipboard.put("", "a<b\r\nc");
    // A caret at the start of Hello, so the text lands before it.
    select("Hello", true);
    run(dc::PASTE);
    EXPECT_EQ(page(), "<P>a&lt;b<BR>cHello <I>new</I></P>");
    // Each paste is its own undo step, so two undos restore the page.
    run(dc::UNDO);
    run(dc::UNDO);
    EXPECT_EQ(page(), "<P>Hello world</P>");
}

TEST_F(Commands, PastedBlocksGoAfterTheParagraphHeadingOrItemTheyWouldEnd)
{
    // Each case pastes at the caret before "world". A P into a P, an H1 into an H1, an LI into an
    // item of the innermost list and a DD after a DT go after the whole block, which stays
    // unsplit; a P into an H1 goes in place at the caret instead.
    const struct {
        const char* page;
        const char* pasted;
        const char* after;
    } cases[] = {
        { "<P>Hello world</P>", "<P>new</P>", "<P>Hello world</P><P>new</P>" },
        { "<H1>Hello world</H1>", "<H1>new</H1>", "<H1>Hello world</H1><H1>new</H1>" },
        { "<H1>Hello world</H1>", "<P>new</P>", "<H1>Hello <P>new</P>world</H1>" },
        { "<UL><LI>Hello world</LI></UL>", "<LI>new</LI>", "<UL><LI>Hello world</LI><LI>new</LI></UL>" },
        { "<UL><LI>a<UL><LI>Hello world</LI></UL></LI></UL>", "<LI>new</LI>",
            "<UL><LI>a<UL><LI>Hello world</LI><LI>new</LI></UL></LI></UL>" },
        { "<DL><DT>Hello world</DT></DL>", "<DD>new</DD>", "<DL><DT>Hello world</DT><DD>new</DD></DL>" },
    };
    for (const auto& c : cases) {
        load(c.page);
        select("world", true);
        m_clipboard.put(c.pasted, "new");
        run(dc::PASTE);
        EXPECT_EQ(page(), c.after) << c.pasted;
        // An empty difference means the serialized page parses back to the same tree.
        EXPECT_EQ(read_back_difference(m_engine.DOM()), "") << c.pasted;
    }
}

// The page must read back as it stands after every change: a block put into
// an element inside a paragraph would end that paragraph.
TEST_F(Commands, AChangeThatWouldEndAParagraphAroundItIsRefused)
{
    for (const char* block : { "P", "DIV", "H1" }) {
        load("<P>Hello <SPAN>big</SPAN> world</P>");
        // change runs the edit with the selection and throws when the result would not read back,
        // leaving the page as it was, as the check below shows.
        EXPECT_THROW(m_editor.change([&](Selection&) {
            Node& paragraph = *m_engine.DOM().body()->firstChild();
            Node& span = *paragraph.firstChild()->nextSibling();
            // Puts a new block element into the SPAN that sits inside the paragraph.
            insert_node(span, new_element(m_engine.DOM(), block), nullptr);
        }), Error) << block;
        EXPECT_EQ(page(), "<P>Hello <SPAN>big</SPAN> world</P>");
    }
}

// A list over paragraphs and items is one list; the same command again gives
// the paragraphs back.
TEST_F(Commands, AListCommandTwiceGivesTheParagraphsBack)
{
    // The selection covers both paragraphs and the item between them.
    load("<P>one</P><UL><LI>two</LI></UL><P>three</P>");
    select("onetwothree");
    run(dc::UNORDERLIST);
    // The paragraphs join the existing item in one list rather than making lists of their own.
    EXPECT_EQ(page(), "<UL><LI>one</LI><LI>two</LI><LI>three</LI></UL>");
    run(dc::UNORDERLIST);
    EXPECT_EQ(page(), "<P>one</P><P>two</P><P>three</P>");
}

TEST_F(Commands, SelectAllSelectsTheBodyAndOnlyTellsTheObservers)
{
    load("<P>One</P><P>Two</P>");
    run(dc::SELECTALL);
    EXPECT_EQ(selected(), "<P>One</P><P>Two</P>");
    // One notification although the page did not change.
    EXPECT_EQ(m_counter.count, 1);
    EXPECT_FALSE(m_engine.IsDirty());
    // No undo step is recorded for a selection.
    EXPECT_THROW(run(dc::UNDO), Error);
}

TEST_F(Commands, UnchangedElementsKeepTheirSourceBytes)
{
    // The body keeps its single-quoted attribute, the &amp; reference and the newlines between
    // paragraphs.
    load("<html><head><title>T</title></head><body bgcolor='white'>\n<p class=a>One &amp; two</p>\n<p>Three</p></body></html>");
    select("Three");
    run(dc::BOLD);
    // Only the new B is written in upper case; the changed paragraph keeps its lower-case tags.
    EXPECT_EQ(page(),
        "<html><head><title>T</title></head><body bgcolor='white'>\n<p class=a>One &amp; two</p>\n<p><B>Three</B></p></body></html>");
}

TEST_F(Commands, UndoRestoresEverythingStepByStep)
{
    const char* start = "<P>Hello world</P><TABLE><TR><TD>a</TD></TR></TABLE>";
    load(start);
    select("Hello");
    run(dc::BOLD);
    std::string after_bold = page();
    // A caret inside the cell is enough for INSERTCOL.
    select("a", true);
    run(dc::INSERTCOL);
    select("world");
    run(dc::SETFORECOLOR, "#0000FF");
    std::string last = page();
    // Two undos take back the colour and the new column, leaving the bold step.
    run(dc::UNDO);
    run(dc::UNDO);
    EXPECT_EQ(page(), after_bold);
    run(dc::UNDO);
    EXPECT_EQ(page(), start);
    // Undoing the first step also gives back the selection it was made from.
    EXPECT_EQ(selected(), "Hello");
    EXPECT_THROW(run(dc::UNDO), Error);
    run(dc::REDO);
    run(dc::REDO);
    run(dc::REDO);
    EXPECT_EQ(page(), last);
    // Redo restores the selection the last step left.
    EXPECT_EQ(selected(), "world");
    EXPECT_THROW(run(dc::REDO), Error);
}

// Undo and redo tell the document's observers of the nodes the step changed
// and no others: the rest of the page stays, node for node.
TEST_F(Commands, UndoAndRedoChangeJustTheNodesTheStepChanged)
{
    struct Step {
        const char* name;
        const char* select;
        int command;
        const char* value;
    };
    // Each step selects inside the second paragraph; "cond li" reaches from its text into the
    // link, and "nd lin" covers part of the link for UNLINK.
    const Step steps[] = {
        { "bold", "second", dc::BOLD, "" },
        { "colour", "cond li", dc::SETFORECOLOR, "#FF0000" },
        { "delete", "cond li", dc::DELETE, "" },
        { "unlink", "nd lin", dc::UNLINK, "" },
    };
    for (const Step& step : steps) {
        load("<P>first line</P><P>second <A href=x>line</A></P>\r\n<TABLE><TR><TD>third line</TD></TR></TABLE>");
        Element& body = *m_engine.DOM().body();
        // Node pointers, kept to show after each run that the body's children are the very same
        // objects.
        std::vector<Node*> children;
        for (Node* child = body.firstChild(); child; child = child->nextSibling())
            children.push_back(child);
        // The second child of the body, the paragraph every step edits.
        Node& middle = *children[1];
        const std::string before = page();
        m_editor.select_text(step.select);
        run(step.command, step.value);
        const std::string after = page();
        ChangeLog log;
        m_engine.add_observer(log);
        // Undo must give back the page before the step, and redo the page after it.
        for (auto [command, expected] : { std::pair { dc::UNDO, before }, std::pair { dc::REDO, after } }) {
            log.taken(m_engine.DOM());
            run(command);
            EXPECT_EQ(page(), expected) << step.name;
            EXPECT_FALSE(log.replaced()) << step.name;
            EXPECT_FALSE(log.changes().empty()) << step.name;
            // Every node the log reports changed lies inside the second paragraph.
            for (auto [node, places] : log.changes())
                EXPECT_TRUE(middle.contains(node)) << step.name;
            std::vector<Node*> now;
            for (Node* child = body.firstChild(); child; child = child->nextSibling())
                now.push_back(child);
            // Same pointers in the same order: no body child was replaced.
            EXPECT_EQ(now, children) << step.name;
        }
        m_engine.remove_observer(log);
    }
}

// A step that changed the page around its body (here it made the body) is
// undone by reading the page anew: the body is never given up.
TEST_F(Commands, UndoingAChangeAroundTheBodyReadsThePageAnew)
{
    load("");
    m_editor.can_undo();
    Element& active = *m_engine.DOM().activeElement();
    // The active element's HTML is set directly, outside the commands, to the whole document's
    // HTML followed by an unclosed SCRIPT tag.
    active.set_innerHTML(m_engine.DocumentHTML() + "<Script language=javascript>");
    run(dc::UNDO);
    // Undo returns the empty page, and that page reads back without difference.
    EXPECT_EQ(page(), "");
    EXPECT_EQ(read_back_difference(m_engine.DOM()), "");
}

TEST_F(Commands, AChangeOutsideTheCommandsIsAnUndoStepOfItsOwn)
{
    load("<P>Hi</P>");
    select("Hi");
    run(dc::BOLD);
    // Set outside the commands; the next UNDO takes back only this.
    m_engine.DOM().body()->set_innerHTML("<P>typed</P>");
    run(dc::UNDO);
    EXPECT_EQ(page(), "<P><B>Hi</B></P>");
    run(dc::UNDO);
    EXPECT_EQ(page(), "<P>Hi</P>");
    run(dc::REDO);
    // Both steps redo, the outside change included.
    run(dc::REDO);
    EXPECT_EQ(page(), "<P>typed</P>");
}

TEST_F(Commands, ANewCommandDropsTheRedoSteps)
{
    load("<P>Hi there</P>");
    select("Hi");
    run(dc::BOLD);
    run(dc::UNDO);
    select("there");
    // A new command after an undo clears the redo steps, so the bold undone above cannot return.
    run(dc::ITALIC);
    EXPECT_THROW(run(dc::REDO), Error);
    EXPECT_EQ(page(), "<P>Hi <I>there</I></P>");
}

TEST_F(Commands, TheHistoryKeepsItsDepth)
{
    load("<P>x</P>");
    select("x");
    // Each BOLD toggles the bold, so every run is a real change and a step of its own.
    for (std::size_t i = 0; i < UndoHistory::k_depth + 5; ++i)
        run(dc::BOLD);
    int undone = 0;
    while (m_editor.can_undo()) {
        run(dc::UNDO);
        ++undone;
    }
    // Of k_depth + 5 steps, k_depth - 1 can be undone: the oldest are dropped.
    EXPECT_EQ(undone, static_cast<int>(UndoHistory::k_depth) - 1);
}

TEST_F(Commands, ANewPageStartsAFreshHistory)
{
    load("<P>Hi</P>");
    select("Hi");
    run(dc::BOLD);
    // Loading a page drops the history and the selection.
    load("<P>Other</P>");
    EXPECT_THROW(run(dc::UNDO), Error);
    EXPECT_EQ(selected(), "");
}

TEST_F(Commands, APageLoadedBehindTheEditorsBackStartsAFreshHistory)
{
    load("<P>Hi</P>");
    select("Hi");
    run(dc::BOLD);
    // Set on the engine without the editor; the history is still dropped.
    m_engine.set_DocumentHTML("<P>Other</P>");
    EXPECT_THROW(run(dc::UNDO), Error);
    EXPECT_EQ(page(), "<P>Other</P>");
    m_engine.NewDocument();
    // Selects text in the document NewDocument made, then bolds it and undoes the bold.
    select("\xC2\xA0");
    run(dc::BOLD);
    run(dc::UNDO);
    // After the undo the page matches the document's own serialization and nothing is left to
    // undo.
    EXPECT_EQ(page(), m_engine.DOM().serialize());
    EXPECT_FALSE(m_editor.can_undo());
}

TEST_F(Commands, AGroupIsOneUndoStepAndFailsAsAWhole)
{
    load("<P>Hello world</P>");
    select("world");
    // Both commands inside the group make one notification and one undo step.
    m_editor.group([&] {
        run(dc::BOLD);
        run(dc::SETFONTSIZE, "5");
    });
    // SETFONTSIZE wraps the B made by the first command.
    EXPECT_EQ(page(), "<P>Hello <FONT size=5><B>world</B></FONT></P>");
    EXPECT_EQ(m_counter.count, 1);
    // SETFONTSIZE refuses 0 and the whole group fails with it: the italic done first is taken
    // back.
    EXPECT_THROW(m_editor.group([&] {
        run(dc::ITALIC);
        run(dc::SETFONTSIZE, "0");
    }), Error);
    EXPECT_EQ(page(), "<P>Hello <FONT size=5><B>world</B></FONT></P>");
    // One undo takes back the first group, both of its commands, and restores the selection.
    run(dc::UNDO);
    EXPECT_EQ(page(), "<P>Hello world</P>");
    EXPECT_EQ(selected(), "world");
}

TEST_F(Commands, SelectingAMissingTextFails)
{
    load("<P>Hello</P><SCRIPT>secret</SCRIPT>");
    EXPECT_THROW(m_editor.select_text("nothing"), Error);
    // Text inside a SCRIPT is not visible text and cannot be selected, and neither can an empty
    // text.
    EXPECT_THROW(m_editor.select_text("secret"), Error);
    EXPECT_THROW(m_editor.select_text(""), Error);
}

TEST_F(Commands, FindNextGoesOnAndWrapsAround)
{
    load("<P>one Two one</P><P>twofold two</P>");
    // Matching ignores case here: the first call finds "Two".
    EXPECT_TRUE(m_editor.find_next("two", false, false));
    EXPECT_EQ(selected(), "Two");
    // The second call moves on from the current selection to the next match.
    EXPECT_TRUE(m_editor.find_next("two", false, false));
    EXPECT_EQ(selected_text(m_editor.selection()), "two");
    // With both flags set, the match at offset 8 of "twofold two" is the one found.
    EXPECT_TRUE(m_editor.find_next("two", true, true));
    EXPECT_EQ(selected_text(m_editor.selection()), "two");
    EXPECT_EQ(m_editor.selection().start().offset, 8u);
    // Searching on from there wraps round to a match at offset 0.
    EXPECT_TRUE(m_editor.find_next("two", true, false));
    EXPECT_EQ(m_editor.selection().start().offset, 0u);
    // A text that is not on the page gives false rather than throwing.
    EXPECT_FALSE(m_editor.find_next("three", false, false));
}

TEST_F(Commands, LinksOverTheSelectionOrAtTheCaret)
{
    load("<P>Go home</P>");
    select("home");
    // The link wraps the selection and counts as one change.
    m_editor.create_link("index.html");
    EXPECT_EQ(page(), "<P>Go <A href=\"index.html\">home</A></P>");
    EXPECT_EQ(m_editor.link_url(), "index.html");
    EXPECT_EQ(m_counter.count, 1);
    // With the link still selected, a second call changes its href rather than nesting a new A.
    m_editor.create_link("other.html");
    EXPECT_EQ(page(), "<P>Go <A href=\"other.html\">home</A></P>");
    select("Go", true);
    // At a caret the link is inserted with its URL as its text.
    m_editor.create_link("x.html");
    EXPECT_EQ(page(), "<P><A href=\"x.html\">x.html</A>Go <A href=\"other.html\">home</A></P>");
    EXPECT_THROW(m_editor.create_link(""), Error);
    // Three links, three undo steps.
    run(dc::UNDO);
    run(dc::UNDO);
    run(dc::UNDO);
    EXPECT_EQ(page(), "<P>Go home</P>");
}

TEST_F(Commands, ImagesReplaceTheSelectionOrChangeTheSelectedImage)
{
    load("<P>a picture here</P>");
    select("picture");
    // The image takes the selected text's place and becomes the selection.
    m_editor.insert_image("pic.gif", "A picture");
    EXPECT_EQ(page(), "<P>a <IMG src=\"pic.gif\" alt=\"A picture\"> here</P>");
    EXPECT_EQ(selected(), "<IMG src=\"pic.gif\" alt=\"A picture\">");
    // With the image selected, a second call changes it; an empty alt leaves no alt attribute.
    m_editor.insert_image("other.png", "");
    EXPECT_EQ(page(), "<P>a <IMG src=\"other.png\"> here</P>");
    // An empty source is refused.
    EXPECT_THROW(m_editor.insert_image("", "x"), Error);
    run(dc::UNDO);
    run(dc::UNDO);
    EXPECT_EQ(page(), "<P>a picture here</P>");
}

TEST_F(Commands, PropertiesOfTheSelectedElement)
{
    load("<DIV id=old style=\"color:red\">box</DIV>Loose");
    select("box", true);
    // A caret inside the DIV makes it the selected element.
    ASSERT_NE(m_editor.selected_element(), nullptr);
    EXPECT_EQ(m_editor.selected_element()->tagName(), "DIV");
    // The style given replaces the old one whole, so the colour goes, and it is written back in
    // upper case.
    m_editor.set_element_properties("new", "width: 10px");
    EXPECT_EQ(page(), "<DIV id=new style=\"WIDTH: 10px\">box</DIV>Loose");
    // Empty values remove both attributes.
    m_editor.set_element_properties("", "");
    EXPECT_EQ(page(), "<DIV>box</DIV>Loose");
    select("Loose", true);
    // Loose body text has no selected element, so setting properties throws.
    EXPECT_EQ(m_editor.selected_element(), nullptr);
    EXPECT_THROW(m_editor.set_element_properties("x", ""), Error);
}

}  // namespace
}  // namespace platform::dhtml::editing
