/*
 * Tests the controls on the fixture's main window through their properties, the input helpers and
 * the event text the fixture gathers. Each test calls start() first. events() returns the text
 * gathered so far and clears it, so a later events() shows only what the steps in between raised.
 * Errors are compared as bare numbers.
 */
#include "tests/platform/forms/FormsFixture.h"

#include "platform/forms/UserInput.h"

namespace forms_test {
namespace {

using Controls = FormsFixture;

// Unlike the files fixture's helper, this one does not check the description; it gives the error
// number, or 0 when nothing throws.
int error_of(const std::function<void()>& statement)
{
    try {
        statement();
    } catch (const platform::Error& error) {
        return error.number();
    }
    return 0;
}

TEST_F(Controls, CheckBoxClickFollowsItsValue)
{
    start();
    events();
    CheckBox& box = main_window().Check1;
    box.set_Value(1);
    // Setting the same value again raises no second event.
    box.set_Value(1);
    input::click(box);
    box.set_Value(2);
    input::click(box);
    // Trace: setting 1 gives Check1 1 and the repeat nothing; the first click moves focus off
    // Text1 and turns 1 into 0; setting 2 gives Check1 2; the second click turns 2 into 1 with no
    // further focus change.
    EXPECT_EQ(events(), "Check1 1;Text1_LostFocus;Check1 0;Check1 2;Check1 1;");
    // 3 is out of range and fails with 380.
    EXPECT_EQ(error_of([&] { box.set_Value(3); }), 380);
}

TEST_F(Controls, DropDownListTakesOnlyItsItems)
{
    start();
    ComboBox& box = main_window().Combo1;
    events();
    box.set_Text("alternate");
    EXPECT_EQ(box.ListIndex(), 1);
    // Setting the text selects the matching item, index 1 here; text not in the list fails with
    // 383.
    EXPECT_EQ(error_of([&] { box.set_Text("bounce"); }), 383);
    // Typing changes nothing in a drop-down list.
    input::type(box, "x");
    EXPECT_EQ(box.Text(), "alternate");
    // Removing the selected item clears both the selection and the text.
    box.remove_item(1);
    EXPECT_EQ(box.ListIndex(), -1);
    EXPECT_EQ(box.Text(), "");
    EXPECT_EQ(events(), "Combo1 alternate;Text1_LostFocus;");
}

TEST_F(Controls, EditableComboTextAndList)
{
    start();
    ComboBox& box = main_window().Combo2;
    EXPECT_EQ(box.Text(), "Times New Roman");
    EXPECT_EQ(box.ListIndex(), -1);  // filled after the text was set
    EXPECT_EQ(box.ListCount(), 8);
    EXPECT_EQ(box.List(0), "Arial");
    events();
    box.set_Text("Arial");
    EXPECT_EQ(box.ListIndex(), 0);
    // End and x append to Arial, Backspace takes it off again; each edit raises its own event.
    input::key(box, { key::End, 0 });
    input::type(box, "x");
    input::key(box, { key::Backspace, 0 });
    EXPECT_EQ(events(), "Combo2 Arial;Text1_LostFocus;Combo2 Arialx;Combo2 Arial;");
    // Inserting at 0 moves Arial to index 1, and the selection follows it.
    box.add_item("Aardvark", 0);
    EXPECT_EQ(box.ListIndex(), 1);
    // With 9 items the indices run 0 to 8, so 9 fails: 380 when set, 381 when an item is read.
    EXPECT_EQ(error_of([&] { box.set_ListIndex(9); }), 380);
    EXPECT_EQ(error_of([&] { (void)box.List(9); }), 381);
}

TEST_F(Controls, ListBoxSelectionAndKeys)
{
    start();
    ListBox& list = main_window().List1;
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.Text(), "");
    // From no selection, two Down keys reach index 1.
    input::key(list, { key::Down, 0 });
    input::key(list, { key::Down, 0 });
    EXPECT_EQ(list.Text(), "<b>");
    list.clear();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.ListIndex(), -1);
}

TEST_F(Controls, SliderRangeAndEvents)
{
    start();
    Slider& slider = main_window().Slider1;
    events();
    slider.set_Value(10);  // code: Change only
    EXPECT_EQ(events(), "Change 10;");
    // 256 is out of range and fails with 380.
    EXPECT_EQ(error_of([&] { slider.set_Value(256); }), 380);
    input::scroll(slider, 10);  // the user: Scroll even when it stays
    EXPECT_EQ(events(), "Text1_LostFocus;Scroll 10;");
    // Lowering Max below the current 10 pulls Value down to 5.
    slider.set_Max(5);
    EXPECT_EQ(slider.Value(), 5);
}

TEST_F(Controls, DriveAndFolderLists)
{
    start();
    DriveListBox& drives = main_window().Drive1;
    DirListBox& folders = main_window().Dir1;
    EXPECT_EQ(drives.Drive(), "c:");
    EXPECT_EQ(drives.ListCount(), 2);
    EXPECT_EQ(drives.List(1), "d:");
    events();
    folders.set_Path("C:\\program files\\");
    // The trailing backslash is dropped and the case given is kept.
    EXPECT_EQ(folders.Path(), "C:\\program files");
    EXPECT_EQ(folders.ListCount(), 1);
    EXPECT_EQ(folders.List(0), "C:\\program files\\Tools");
    // A missing folder fails with 76 and leaves Path where it was.
    EXPECT_EQ(error_of([&] { folders.set_Path("C:\\Nowhere"); }), 76);
    EXPECT_EQ(folders.Path(), "C:\\program files");
    EXPECT_TRUE(input::choose(folders, "Tools"));
    // Choosing a drive by its shown text, label included, moves the folder list to that drive's
    // root.
    EXPECT_TRUE(input::choose(drives, "d: [data]"));
    EXPECT_EQ(folders.Path(), "d:\\");
    // The failed set_Path raised nothing; each path change, by code or by choosing, raised one
    // Dir1 event.
    EXPECT_EQ(events(), "Dir1 C:\\program files;Text1_LostFocus;Dir1 C:\\program files\\Tools;Dir1 d:\\;");
    // An unknown drive fails with 68 when set, while choose just answers false.
    EXPECT_EQ(error_of([&] { drives.set_Drive("q:"); }), 68);
    EXPECT_FALSE(drives.choose("q:"));
}

TEST_F(Controls, TextBoxSelectionRules)
{
    start();
    TextBox& box = main_window().Text2;
    box.set_Text("<p>x</p>");
    box.set_SelStart(100);
    // SelStart is clamped to the text length 8; SelLength below is clamped to the 5 characters
    // after position 3.
    EXPECT_EQ(box.SelStart(), 8);
    box.set_SelStart(3);
    box.set_SelLength(100);
    EXPECT_EQ(box.SelLength(), 5);
    // Replacing the selection with nothing leaves the first 3 characters.
    box.set_SelText("");
    EXPECT_EQ(box.Text(), "<p>");
    EXPECT_EQ(error_of([&] { box.set_SelStart(-1); }), 380);
    box.set_Text("changed");
    // New text puts the selection start back at 0.
    EXPECT_EQ(box.SelStart(), 0);
}

TEST_F(Controls, MenuTreeKeepsDeclarationOrder)
{
    start();
    MainWindow& w = main_window();
    // Submenus come back in declaration order, the separator included.
    EXPECT_EQ(w.mnuFile.items(), (std::vector<Menu*> { &w.mnuSave, &w.mnuSep, &w.mnuDialog }));
    EXPECT_TRUE(w.mnuSep.is_separator());
    EXPECT_EQ(w.mnuSave.parent(), &w.mnuFile);
    EXPECT_EQ(w.mnuFile.parent(), nullptr);
    EXPECT_EQ(key_text(*w.mnuDialog.Shortcut()), "F5");
    // An unknown modifier in the shortcut text fails with 380.
    EXPECT_EQ(error_of([&] { w.mnuSave.set_Shortcut("Ctrl+Hyper"); }), 380);
}

TEST_F(Controls, ReflectiveAccessAnswersEachKindsNames)
{
    start();
    MainWindow& w = main_window();
    // Member names match ignoring case, and get also follows a dotted path such as Font.Name or an
    // index such as List(2).
    EXPECT_EQ(w.Text1.get("text"), Value("start"));
    EXPECT_EQ(w.Text1.get("Font.Name"), Value("Tahoma"));
    EXPECT_EQ(w.List1.get("List(2)"), Value("<i>"));
    EXPECT_EQ(w.Command1.get("ToolTipText"), Value("Open Document"));
    EXPECT_EQ(w.mnuSave.get("Shortcut"), Value("Ctrl+S"));
    EXPECT_EQ(w.Timer1.get("Interval"), Value(100));
    EXPECT_EQ(w.Dialog1.get("CancelError"), Value(true));
    EXPECT_EQ(w.get("Caption"), Value("Forms Test"));
    // call runs a method by name; AddItem raises ListCount from 8 to 9.
    w.Combo2.call("AddItem", { Value("Zapf") });
    EXPECT_EQ(w.Combo2.get("ListCount"), Value(9));
    w.Label1.set("Caption", Value("Name:"));
    EXPECT_EQ(w.Label1.Caption(), "Name:");
    // A name a kind of control lacks throws UnknownMember for get, call and select alike.
    EXPECT_THROW(w.Label1.get("Text"), UnknownMember);
    EXPECT_THROW(w.Label1.call("Refresh", {}), UnknownMember);
    EXPECT_THROW(w.Text1.select("x"), UnknownMember);
}

}  // namespace
}  // namespace forms_test
