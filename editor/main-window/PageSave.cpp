// The save routine: the design view's page with the editor's two marks, its own
// folder references made relative, backslashes as slashes and without "file://",
// written to the current file in the encoding the page was read in.

#include "editor/main-window/Form1.h"
#include "editor/main-window/FileFailure.h"
#include "editor/main-window/PageTexts.h"
#include "platform/dhtml/PageEncoding.h"
#include "platform/files/FileContent.h"
#include "platform/files/FileSearch.h"
#include "platform/text/Utf8.h"

namespace editor {

namespace {

// The current file's path less the name the file system reports for it: its
// folder with the final backslash when the file exists, the whole path when not.
std::string document_folder_prefix(std::string_view path)
{
    std::string name = platform::files::find_file(path);
    std::size_t keep = platform::text::char_count(path) - platform::text::char_count(name);
    return std::string(platform::text::char_substr(path, 0, keep));
}

// Deletes the next occurrence of text from the caret on, leaving the caret where
// it stood; false when there is none.
bool delete_next(platform::richtext::RichTextBox& buffer, std::string_view text)
{
    buffer.Find(text, buffer.SelStart());
    if (buffer.SelText().empty())
        return false;
    buffer.set_SelText("");
    return true;
}

// Writes the buffer's text, which the buffer gives away, in the page's encoding
// in place of the file, in one step (a failure leaves the previous file as it
// was). A failure is shown to the user, naming the file and the reason, and
// then ends the save.
void write_page(platform::richtext::RichTextBox& buffer, const std::string& path,
    const platform::dhtml::PageEncoding& encoding)
{
    try {
        platform::files::save_file(path, platform::dhtml::encode_page(buffer.release_text(), encoding));
    } catch (const platform::Error& error) {
        show_file_failure("save", path, error);
        throw;
    }
}

} // namespace

void Form1::func_save()
{
    // 1. The creation comment, once.
    commentT.set_Text(DHTMLEdit1.DocumentHTML());
    commentT.Find(k_creation_comment_words, 1);
    const bool commented = !commentT.SelText().empty();
    if (!commented)
        append_html(k_creation_comment);
    // 2. The page as it stands now: when step 1 added nothing, the text commentT
    // holds, handed over.
    if (commented)
        saveT.take_text_of(commentT);
    else
        saveT.set_Text(DHTMLEdit1.DocumentHTML());
    // 3
    saveT.Find(Text3.Text(), 0);
    const bool stamp_found = !saveT.SelText().empty();
    // 4. The stamp takes the generator meta tag's place, or goes in first. (A
    // page with the stamp is not searched: step 5 drops what the search selects.)
    if (!stamp_found) {
        saveT.Find(Text2.Text(), 0);
        saveT.set_SelText(Text3.Text());
    }
    // 5. Folder removal.
    saveT.set_SelStart(0);
    const std::string prefix = document_folder_prefix(c.FileName());
    saveT.Find(prefix, 1);
    if (!saveT.SelText().empty()) {
        saveT.set_SelStart(0);
        while (delete_next(saveT, prefix))
            e2 = "z";
        e2 = "y";
    }
    // 6. Backslashes.
    saveT.set_SelStart(0);
    for (;;) {
        saveT.Find("\\", saveT.SelStart());
        if (saveT.SelText().empty())
            break;
        saveT.set_SelText("/");
    }
    // 7. File prefixes.
    saveT.set_SelStart(0);
    while (delete_next(saveT, "file://")) { }
    // 8. The page counts as changed again only after its next change.
    write_page(saveT, c.FileName(), DHTMLEdit1.DOM().encoding());
    DHTMLEdit1.DOM().set_unsaved(false);
    // 9
    set_Caption(platform::files::find_file(c.FileName()) + " - " + std::string(k_program_name));
    Text1.set_Text(c.FileName());
    DHTMLEdit1.SetFocus();
}

} // namespace editor
