/*
 * Lays out the Find window, fills the search box from the selection, and on Find Next asks the
 * editor for the next match using the two check boxes as options. When the editor finds nothing, a
 * message box names the text that was not found.
 */
#include "platform/dhtml/dialogs/FindDialog.h"

#include "platform/dhtml/editing/Editor.h"
#include "platform/dhtml/editing/Range.h"
#include "platform/forms/Services.h"

namespace platform::dhtml::dialogs {

FindDialog::FindDialog() : EditorDialog("FindDialog")
{
    on(FindNext.Click, &FindDialog::FindNext_Click);
    on(Cancel.Click, &FindDialog::Cancel_Click);
}

void FindDialog::design()
{
    design_window("Find", 5400, 1800);
    Label1.set_Caption("Find what:");
    Label1.move(120, 180, 1000, 255);
    FindWhat.move(1140, 120, 2700, 315);
    MatchCase.set_Caption("Match case");
    MatchCase.move(120, 600, 1800, 255);
    WholeWord.set_Caption("Whole word");
    WholeWord.move(120, 900, 1800, 255);
    design_buttons(FindNext, "Find Next", Cancel, 3960);
}

void FindDialog::fill()
{
    // The selected text, when there is one, is what to find.
    std::string selected = editing::selected_text(editor().selection());
    // Text holding a carriage return or line feed is skipped, so an empty or multi-line selection
    // leaves the box as it was.
    if (!selected.empty() && selected.find_first_of("\r\n") == std::string::npos)
        FindWhat.set_Text(selected);
}

void FindDialog::FindNext_Click()
{
    // With an empty box the click does nothing, with no search and no message.
    if (FindWhat.Text().empty())
        return;
    // A check box counts as on only when its Value is exactly 1.
    if (!editor().find_next(FindWhat.Text(), MatchCase.Value() == 1, WholeWord.Value() == 1))
        forms::message_box("Finished searching the document. \"" + FindWhat.Text() + "\" was not found.",
            forms::Buttons::ok, forms::Icon::information, Caption());
}

}  // namespace platform::dhtml::dialogs
