// Reading a page and writing it back gives the same bytes, and reading those
// again gives the same tree; the page always has a body. Then the page takes
// puts of its body's content and appends as the editor makes them (its
// DocumentHTML followed by a fragment): after each, the page reads back as it
// stands (the same tree and text, its DocumentHTML stable).
//
// An edit of the body's content as written (a fragment put in at a place, as
// typing in the code view makes it) parses only the differing middle: it
// builds what a whole parse of the same text builds, and refuses what that
// refuses.
//
// Input: the page, then any number of fragments, each after a zero byte; the
// fragment's first byte (not part of it) picks what it does: by its remainder
// of 3, appended (0), put as the body's content (1), or put into the body's
// content at the place its second byte picks (2). A put the page refuses
// leaves it as it was. Fragments that are not UTF-8 are passed over, and so
// are edits whose place falls inside a character: what the editor puts is
// always text (pages are decoded when read), and a fragment starting inside a
// character could join a page's stray bytes into a byte-order mark.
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

// The same put on a copy of the page whose body held nothing: all of the
// content parsed, which must give the same tree and text, or refuse alike.
void compare_with_whole_parse(const std::string& page, const std::string& content, bool refused,
                              const platform::dhtml::Element& body)
{
    platform::dhtml::Document whole;
    whole.load(page);
    try {
        whole.body()->set_innerHTML("");
    } catch (const platform::Error&) {
        return;  // nothing can stand in this page's body
    }
    try {
        whole.body()->set_innerHTML(content);
    } catch (const platform::Error&) {
        if (!refused)
            std::abort();
        return;
    }
    if (refused || dump_tree(*whole.body()) != dump_tree(body) || whole.body()->innerHTML() != body.innerHTML())
        std::abort();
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
        auto kind = static_cast<std::uint8_t>(step.front()) % 3;
        std::string fragment(step.substr(1));
        if (!platform::text::is_valid_utf8(fragment))
            continue;
        Element& body = *document.body();
        std::string before = document.serialize();
        std::string content = kind == 0 ? document.serialize_with_generator() + fragment : fragment;
        if (kind == 2) {
            content = body.innerHTML();
            std::size_t at = fragment.empty() ? 0 : static_cast<std::uint8_t>(fragment.front()) % (content.size() + 1);
            content.insert(at, fragment);
            if (!platform::text::is_valid_utf8(content))
                continue;
        }
        bool refused = false;
        try {
            body.set_innerHTML(content);
        } catch (const platform::Error&) {
            // Refused (content after an element that reads all that follows): nothing changed.
            if (document.serialize() != before)
                std::abort();
            refused = true;
        }
        check(document);
        if (kind == 2)
            compare_with_whole_parse(before, content, refused, body);
    }
    return 0;
}
