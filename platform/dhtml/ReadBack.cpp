/*
 * Checks that a document's text round-trips. The serialized text is loaded into a fresh Document
 * and compared by tree dump and by the text it writes again. Then the page with the generator tag
 * is loaded and checked for a body and for writing itself unchanged. The first mismatch found
 * comes back as a report.
 */
#include "platform/dhtml/ReadBack.h"

#include "platform/dhtml/Document.h"
#include "platform/dhtml/DomDump.h"

namespace platform::dhtml {

namespace {

// The tree's picture; a body the text writes where the page never did is the same body.
std::string picture(const Document& document)
{
    std::string dump = dump_tree(document);
    // Ten is the length of " (implied)". The search restarts at the same position, not past it, so
    // markers that follow one another are all removed.
    for (std::size_t at = dump.find(" (implied)"); at != std::string::npos; at = dump.find(" (implied)", at))
        dump.erase(at, 10);
    return dump;
}

}  // namespace

std::string read_back_difference(const Document& document)
{
    std::string text = document.serialize();
    Document again;
    again.load(text);
    if (picture(again) != picture(document))
        return "the text reads as another tree:\n" + text + "\n--- tree:\n" + dump_tree(document) +
               "--- read back:\n" + dump_tree(again);
    if (again.serialize() != text)
        return "the text read back writes another text:\n" + text + "\n--- written:\n" + again.serialize();
    std::string page = document.serialize_with_generator();
    Document loaded;
    loaded.load(page);
    if (!loaded.body())
        return "the page read back has no body:\n" + page;
    if (loaded.serialize_with_generator() != page)
        return "the page read back writes another page:\n" + page + "\n--- written:\n" +
               loaded.serialize_with_generator();
    return {};
}

}  // namespace platform::dhtml
