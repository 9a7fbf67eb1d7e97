// Reading a page and writing it back gives the same bytes, and reading those
// again gives the same tree; the page always has a body. Then the page takes
// puts of its body's content and appends as the editor makes them (its
// DocumentHTML followed by a fragment): after each, the page reads back as it
// stands (the same tree and text, its DocumentHTML stable).
//
// Input: the page, then any number of fragments, each after a zero byte; a
// fragment whose first byte is odd is put as the body's content, one whose
// first byte is even is appended (that byte is not part of it). A put the
// page refuses leaves it as it was. Fragments that are not UTF-8 are passed
// over: what the editor puts is always text (pages are decoded when read), and
// a fragment starting inside a character could join a page's stray bytes into
// a byte-order mark.
#include "platform/dhtml/Document.h"
#include "platform/dhtml/DomDump.h"
#include "platform/dhtml/ReadBack.h"
#include "platform/error/Error.h"
#include "platform/text/Utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(const platform::dhtml::Document& document)
{
    std::string why = platform::dhtml::read_back_difference(document);
    if (!why.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace platform::dhtml;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t end = input.find('\0');
    std::string page(input.substr(0, end));
    Document document;
    document.load(page);
    std::string written = document.serialize();
    if (written != page)
        std::abort();
    Document again;
    again.load(written);
    if (again.serialize() != written || dump_tree(again) != dump_tree(document))
        std::abort();
    if (!document.body())
        std::abort();
    check(document);
    while (end != std::string_view::npos && end + 1 < input.size()) {
        std::size_t next = input.find('\0', end + 1);
        std::string_view step = input.substr(end + 1, next == std::string_view::npos ? next : next - end - 1);
        end = next;
        if (step.empty())
            continue;
        bool append = static_cast<std::uint8_t>(step.front()) % 2 == 0;
        std::string fragment(step.substr(1));
        if (!platform::text::is_valid_utf8(fragment))
            continue;
        Element& body = *document.body();
        std::string before = document.serialize();
        try {
            body.set_innerHTML(append ? document.serialize_with_generator() + fragment : fragment);
        } catch (const platform::Error&) {
            // Refused (content after an element that reads all that follows): nothing changed.
            if (document.serialize() != before)
                std::abort();
        }
        check(document);
    }
    return 0;
}
