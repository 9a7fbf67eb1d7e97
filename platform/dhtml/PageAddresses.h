#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform::dhtml {

class Document;

// A run of bytes of a page's text.
struct TextRange {
    std::size_t offset = 0;
    std::size_t length = 0;

    bool operator==(const TextRange&) const = default;
};

// The page's text as DocumentHTML writes it, and where that text names
// addresses: the values of the attributes that hold a URL (src, href,
// background, action and the like), the address a refresh meta tag's content
// names, and what each url(...) holds in style attributes and style elements.
// Scripts, comments, text and other attributes hold none.
struct AddressedPage {
    std::string html;
    std::vector<TextRange> addresses;  // in the order of the text
};

// What is found in a source text is kept with it, so that a later call looks
// only at what the page got since.
AddressedPage addressed_page(const Document& document);

}  // namespace platform::dhtml
