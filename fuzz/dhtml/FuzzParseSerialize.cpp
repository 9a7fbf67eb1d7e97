// Reading a page and writing it back gives the same bytes; reading those again
// gives the same tree; the page always has a body; putting the text into the
// body (read as content or, when it starts as a page, as a page) keeps the
// engine whole.
#include "platform/dhtml/Document.h"
#include "platform/dhtml/DomDump.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace platform::dhtml;
    std::string page(reinterpret_cast<const char*>(data), size);
    Document document;
    document.load(page);
    std::string written = document.serialize();
    if (written != page)
        std::abort();
    Document again;
    again.load(written);
    if (again.serialize() != written || dump_tree(again) != dump_tree(document))
        std::abort();
    Element* body = document.body();
    if (!body)
        std::abort();
    body->set_innerHTML(page);
    std::string content = body->innerHTML();
    body->set_innerHTML(content + page);
    Document from_generator;
    from_generator.load(document.serialize_with_generator());
    if (!from_generator.body())
        std::abort();
    return 0;
}
