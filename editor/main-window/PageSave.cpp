// The save routine: the design view's page with the editor's two marks, its
// addresses made relative to its folder, with slashes for backslashes and
// without "file://", written to the current file in the encoding the page was
// read in. Scripts, comments, text and other attributes keep their bytes.

#include "editor/main-window/Form1.h"
#include "editor/main-window/FileFailure.h"
#include "editor/main-window/PageTexts.h"
#include "platform/dhtml/PageAddresses.h"
#include "platform/dhtml/PageEncoding.h"
#include "platform/files/FileContent.h"
#include "platform/files/FileSearch.h"
#include "platform/text/Utf8.h"

#include <algorithm>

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

// Deletes the next occurrence of word, ignoring letter case, from the caret on,
// and leaves the caret where it began; false when there is none.
bool delete_next(std::string& text, std::string_view word, std::size_t& caret)
{
    std::optional<platform::text::Occurrence> found = platform::text::find_ignoring_case(text, word, caret);
    if (!found)
        return false;
    caret = found->position;
    text.erase(found->position, found->length);
    return true;
}

// The page's text with each of its addresses put through rewrite; the rest of
// the text keeps its bytes.
template <class Rewrite>
std::string with_addresses_rewritten(const platform::dhtml::AddressedPage& page, Rewrite rewrite)
{
    std::string rewritten;
    rewritten.reserve(page.html.size());
    std::string address;
    std::size_t copied = 0;
    for (const platform::dhtml::TextRange& range : page.addresses) {
        rewritten.append(page.html, copied, range.offset - copied);
        address.assign(page.html, range.offset, range.length);
        rewrite(address);
        rewritten += address;
        copied = range.offset + range.length;
    }
    rewritten.append(page.html, copied);
    return rewritten;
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
    // The creation comment, once. The page is read with where its addresses stand.
    platform::dhtml::AddressedPage page = platform::dhtml::addressed_page(DHTMLEdit1.DOM());
    commentT.set_Text(page.html);
    commentT.Find(k_creation_comment_words, 1);
    if (commentT.SelText().empty()) {
        append_html(k_creation_comment);
        page = platform::dhtml::addressed_page(DHTMLEdit1.DOM());
    }
    // The page's addresses made relative to its folder, with slashes and without
    // "file://"; nothing else of the page is rewritten.
    const std::string prefix = document_folder_prefix(c.FileName());
    saveT.set_Text(with_addresses_rewritten(page, [&](std::string& address) {
        // Folder removal: every occurrence of the document's folder goes.
        for (std::size_t caret = 0; delete_next(address, prefix, caret);)
            e2 = "z";
        e2 = "y";
        // Backslashes: each becomes a slash.
        std::ranges::replace(address, '\\', '/');
        // File prefixes: every "file://" goes.
        for (std::size_t caret = 0; delete_next(address, "file://", caret);) { }
    }));
    // Whether the page holds the stamp already.
    saveT.Find(Text3.Text(), 0);
    const bool stamp_found = !saveT.SelText().empty();
    // The stamp takes the generator meta tag's place, or goes in first. (A page
    // with the stamp is not searched for the tag: nothing uses what it selects.)
    if (!stamp_found) {
        saveT.Find(Text2.Text(), 0);
        saveT.set_SelText(Text3.Text());
    }
    // The page is written in its encoding; it counts as changed again only
    // after its next change.
    write_page(saveT, c.FileName(), DHTMLEdit1.DOM().encoding());
    DHTMLEdit1.DOM().set_unsaved(false);
    // The caption names the saved file, which is now the last document.
    set_Caption(platform::files::find_file(c.FileName()) + " - " + std::string(k_program_name));
    Text1.set_Text(c.FileName());
    DHTMLEdit1.SetFocus();
}

} // namespace editor
