// The document's lifecycle: new, open, save, save as, reopen, print, full
// preview and close, with the questions that guard unsaved work. The current
// file is the document dialog's FileName, the last document path is Text1. A
// page changed since it was last loaded or saved is never given up unasked.

#include "editor/main-window/ActiveElement.h"
#include "editor/main-window/FileFailure.h"
#include "editor/main-window/Form1.h"
#include "editor/main-window/LastCharacters.h"
#include "platform/dhtml/DesignEngine.h"
#include "platform/files/FileSearch.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/Services.h"

namespace editor {

namespace {

constexpr std::string_view k_open_filter
    = "HTML Documents|*.html;*.htm;|Calyra Projects|*.calyra;|HTML Applications|*.hta;|All Files(*.*)|*.*";
constexpr std::string_view k_save_filter
    = "Calyra Projects|*.calyra;|HTML Documents|*.html;*.htm;|HTML Applications|*.hta;|All Files(*.*)|*.*";

} // namespace

// New
void Form1::Command20_Click()
{
    skip([&] { refresh_code_view(); });
    // Unsaved work is saved, kept or dropped by the user; a save that does not
    // happen (a cancelled dialog, a failure) stops New.
    if (DHTMLEdit1.DOM().unsaved()) {
        Answer answer = message_box("Do you want to save this Document?", Buttons::yes_no_cancel, Icon::question);
        if (answer == Answer::cancel)
            return;
        if (answer == Answer::yes) {
            skip([&] { Command9_Click(); });
            if (DHTMLEdit1.DOM().unsaved())
                return;
        }
    }
    // An empty untitled page in both views.
    skip([&] { DHTMLEdit1.NewDocument(); });
    skip([&] { Text4.set_Text(""); });
    skip([&] { set_Caption(k_program_name); });
    skip([&] { c.set_FileName(""); });
    skip([&] { DHTMLEdit1.SetFocus(); });
}

// Open's question, asked by every command that puts another page in the design
// view's place: true when the page may go (nothing unsaved, the untouched new
// page, saved, or the user answered No), false at Cancel. The question comes
// back until a save has happened.
bool Form1::may_replace_page()
{
    while (DHTMLEdit1.DOM().unsaved()
        && active_element(DHTMLEdit1).innerHTML() != platform::dhtml::DesignEngine::k_new_body) {
        Answer answer = message_box("Do you want to save this document?", Buttons::yes_no_cancel);
        if (answer == Answer::cancel)
            return false;
        if (answer == Answer::no)
            return true;
        skip([&] { Command9_Click(); });
    }
    return true;
}

// Loads a file into the design view. A page that cannot be read is named to
// the user with the reason, and its error number comes back (0 after a load).
int Form1::load_document(std::string_view path)
{
    try {
        DHTMLEdit1.LoadDocument(path);
        return 0;
    } catch (const platform::Error& error) {
        show_file_failure("open", path, error);
        return error.number();
    }
}

// Open: ends silently at its first failing step, a cancelled dialog included.
void Form1::Command8_Click()
{
    skip([&] {
        if (!may_replace_page())
            return;
        // The file to open; a cancelled dialog ends Open.
        const std::string shown_file = c.FileName();
        c.set_DialogTitle("Open Document");
        c.set_Filter(k_open_filter);
        c.show_open();
        // The page loads; after a failed load the current file is again the
        // page's own.
        if (load_document(c.FileName()) != 0) {
            c.set_FileName(shown_file);
            return;
        }
        DHTMLEdit1.SetFocus();
        // The caption names the file as the file system writes its name; a page
        // the design view reports no path for is untitled.
        if (!DHTMLEdit1.CurrentDocumentPath().empty()) {
            set_Caption(platform::files::find_file(c.FileName()) + " - " + std::string(k_program_name));
        } else {
            set_Caption(k_program_name);
            c.set_FileName("");
        }
        // The last document path follows, and the code view shows the page.
        Text1.set_Text(c.FileName());
        DHTMLEdit1.SetFocus();
        refresh_code_view();
        DHTMLEdit1.SetFocus();
    });
}

// Save
void Form1::Command9_Click()
{
    skip([&] { refresh_code_view(); });
    if (c.FileName().empty())
        df5_Click();
    else
        skip([&] { func_save(); });
}

// Save as: ends silently at its first failing step, a cancelled dialog included.
void Form1::df5_Click()
{
    skip([&] {
        refresh_code_view();
        // The name to save under; a cancelled dialog ends Save as.
        c.set_DialogTitle("Save Document");
        c.set_Filter(k_save_filter);
        c.show_save();
        // The page is written twice: the second write, through Save, removes
        // the folder prefix.
        func_save();
        Command9_Click();
        Text1.set_Text(c.FileName());
    });
}

// Open last used Doc: the page comes back; caption and current file stay.
void Form1::fh46_Click()
{
    if (Text1.Text().empty()) {
        message_box("Previous Used Document or Code Could not be founded!", Buttons::ok, Icon::information);
        return;
    }
    bool replace = false;
    skip([&] { replace = may_replace_page(); });
    if (replace)
        load_document(Text1.Text());
}

// Print
void Form1::Command21_Click()
{
    skip([&] { DHTMLEdit1.PrintDocument(); });
    skip([&] { DHTMLEdit1.SetFocus(); });
}

void Form1::navigate_design_view(std::string_view address)
{
    DHTMLEdit1.DOM().parentWindow().location().set_href(address);
}

// Full Preview: the page as last saved, shown in the design view's window.
void Form1::h5754_Click()
{
    // An untitled page is saved first; without a name there is nothing to show.
    if (c.FileName().empty()) {
        message_box(
            "Cannot start full Preview without source file; Save your document.", Buttons::ok, Icon::information);
        skip([&] { Command9_Click(); });
        if (c.FileName().empty())
            return;
    }
    const std::string file = c.FileName();
    // A project file cannot be previewed.
    if (last_characters(file, 6) == "calyra" || last_characters(file, 6) == "CALYRA") {
        message_box("Cannot start preview mode for .calyra format.\r\n\r\ntip: Save your page as .html or .htm",
            Buttons::ok, Icon::exclamation);
        return;
    }
    // A page file is shown as saved, in the page's place, so unsaved changes
    // are asked about; a file that cannot be shown is named with the reason.
    if (last_characters(file, 3) == "htm" || last_characters(file, 3) == "HTM" || last_characters(file, 4) == "html"
        || last_characters(file, 4) == "HTML") {
        bool replace = false;
        skip([&] { replace = may_replace_page(); });
        if (!replace)
            return;
        try {
            navigate_design_view(file);
        } catch (const platform::Error& error) {
            show_file_failure("open", file, error);
        }
        return;
    }
    // Any other name.
    message_box("Unknown format.", Buttons::ok, Icon::exclamation);
}

// Exit
void Form1::hf6r7_Click()
{
    unload();
}

// Close: a document changed since its last load or save is saved, kept or
// dropped by the user.
void Form1::Form_Unload(bool& Cancel)
{
    for (;;) {
        // Nothing unsaved: the window closes.
        bool ask = false;
        skip([&] { ask = DHTMLEdit1.DOM().unsaved(); });
        if (!ask)
            return;
        Answer answer = message_box("Do you want save this Document?", Buttons::yes_no_cancel, Icon::question);
        // Cancel: the window stays.
        if (answer == Answer::cancel) {
            Cancel = true;
            return;
        }
        // No: the window closes without a save.
        if (answer == Answer::no)
            return;
        // Yes: a completed save keeps the window open with the saved document;
        // a save that did not happen asks again.
        skip([&] { Command9_Click(); });
        if (!DHTMLEdit1.DOM().unsaved()) {
            Cancel = true;
            return;
        }
    }
}

} // namespace editor
