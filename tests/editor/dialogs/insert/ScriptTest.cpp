// The insert dialogs driven by scripts, as a user would work them: each case
// opens its dialog as the main window's opener does, then runs its script.

#include "InsertDialogFixture.h"
#include "editor/dialogs/Form15.h"
#include "editor/dialogs/Form16.h"
#include "editor/dialogs/Form19.h"
#include "editor/dialogs/Form20.h"
#include "editor/dialogs/Form22.h"
#include "editor/dialogs/Form23.h"

namespace editor::testing {
namespace {

// Adds nothing: each case uses the fixture's open and script helpers directly.
class InsertScript : public InsertDialogTest { };

TEST_F(InsertScript, RulerShowsTheDesignColourForHalfASecondAndChecksItsFields)
{
    open<Form23>();
    // The first build is refused for the empty width. The second build comes before any tick, so
    // it still uses black even though blue was just set to 255. After the wait the third build
    // takes #0000FF. The last print shows True once Command2 has closed the dialog.
    EXPECT_EQ(script("print Form23.Text1.Text\n"
                     "wait 500\n"
                     "print Form23.Text1.Text\n"
                     "set Form23.Text2.Text \"\"\n"
                     "answer ok\n"
                     "click Form23.Command1\n"
                     "set Form23.Text2.Text \"75%\"\n"
                     "scroll Form23.Slider1 3\n"
                     "scroll Form23.Slider3 255\n"
                     "click Form23.Command1\n"
                     "wait 500\n"
                     "click Form23.Command1\n"
                     "print Form1.Text4.Text\n"
                     "click Form23.Command2\n"
                     "print Form1.Enabled\n"),
        "#0000FF\n"
        "#000000\n"
        "msgbox \"Brenix HTML Editor\" \"Fill Ruler Size & Width.\" ok exclamation -> ok\n"
        "<p>Start</p><HR size=3 color=#000000 width=75%><HR size=3 color=#0000FF width=75%>\n"
        "True\n");
}

TEST_F(InsertScript, TableWithThreeDModeAndAPicture)
{
    open<Form19>();
    // The file command queues the picture the browse button will receive. "3px" is read as border
    // 3 while padding and spacing keep 5, 3D mode leaves BorderColor empty, and use image disables
    // the colour box, which prints as False.
    EXPECT_EQ(script("file \"C:\\\\pics\\\\tile.gif\"\n"
                     "set Form19.Text2.Text \"3px\"\n"
                     "click Form19.Check1\n"
                     "click Form19.Check3\n"
                     "print Form19.Text6.Enabled\n"
                     "click Form19.Command3\n"
                     "click Form19.Command1\n"
                     "print Form1.Text4.Text\n"),
        "False\n"
        "dialog open \"Background Image\" -> \"C:\\\\pics\\\\tile.gif\"\n"
        "<p>Start</p><table border =3 BorderColor=\"\" Cellpadding=5 Cellspacing=5 Background=\"C:\\pics\\tile.gif\" "
        "height=25% width=50%><TD>Table Data</TD><TD>Table Data<TD>\n");
}

TEST_F(InsertScript, ParagraphAndMailLinkInARow)
{
    open<Form20>();
    open<Form22>();
    // Both dialogs are open at once. The first mail click is refused because its name was emptied.
    // The mail link's build does not refresh the code view, so the printed code view shows the
    // link only because the paragraph's Add refreshes it afterwards.
    EXPECT_EQ(script("answer ok\n"
                     "set Form22.Text3.Text \"\"\n"
                     "click Form22.Command1\n"
                     "type Form22.Text3 \"Mail us\"\n"
                     "click Form22.Command1\n"
                     "click Form22.Command2\n"
                     "type Form20.Text1 \"Thanks\"\n"
                     "click Form20.Command1\n"
                     "print Form1.Text4.Text\n"),
        "msgbox \"Brenix HTML Editor\" \"Fill URL & Link Name.\" ok exclamation -> ok\n"
        "<p>Start</p><a href=\"mailto:someone@example.com\"> Mail us</a><P>Thanks</P>\n");
}

TEST_F(InsertScript, ScrollingTextWithALoop)
{
    open<Form16>();
    // Clearing Always Loop gives loop=5 and Command4 sets the direction to Down. Cancel before the
    // print still leaves the built marquee in the code view.
    EXPECT_EQ(script("click Form16.Check1\n"
                     "click Form16.Command4\n"
                     "choose Form16.Combo2 \"slide\"\n"
                     "set Form16.Text4.Text \"Sale\"\n"
                     "click Form16.Command1\n"
                     "click Form16.Command2\n"
                     "print Form1.Text4.Text\n"),
        "<p>Start</p><Marquee scrollamount=5 Bgcolor=#FFFFFF loop=5 Direction=\"Down\"Scrolldelay=75 behavior=slide>"
        "<Font face=\"Times New Roman\" Size=4 color=\"#000000\"><DIV style=Z-INDEX: 100; LEFT: 10px; POSITION: "
        "absolute; TOP: 15px align=center>Sale</DIV></Font></Marquee><p>&nbsp;</p>\n");
}

// The script's end ends the program, so the page is read afterwards from here.
TEST_F(InsertScript, TextLayerInAChosenFont)
{
    open<Form15>();
    // The sample label follows the chosen font, and the slider writes 3 into the size box that the
    // layer uses.
    EXPECT_EQ(script("choose Form15.Combo1 \"Tahoma\"\n"
                     "print Form15.Label4.FontName\n"
                     "scroll Form15.Slider1 3\n"
                     "click Form15.Command1\n"
                     "print Form15.Text3.Text\n"),
        "Tahoma\n3\n");
    expect_appended("<Font face=\"Tahoma\" Font Size=3 Font color=\"#000000\"><DIV style=\"Z-INDEX: 100; LEFT: 326px; "
                    "POSITION: absolute; TOP: 63px\"align=center 15px TOP: absolute; POSITION: 10px; LEFT: 100;>"
                    "Your Text Enter Here</DIV></Font><p>&nbsp;</p>");
}

} // namespace
} // namespace editor::testing
