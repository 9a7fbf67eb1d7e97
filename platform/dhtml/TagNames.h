#pragma once

#include <cstdint>
#include <string_view>

namespace platform::dhtml {

// The element names the tree builder treats specially; every other name is Tag::unknown.
// (template_ is the element "template"; the underscore keeps it off the keyword.)
#define TESSARY_DHTML_TAGS(X) \
    X(a) X(address) X(applet) X(area) X(article) X(aside) X(b) X(base) X(basefont) X(bgsound) \
    X(blockquote) X(body) X(br) X(button) X(caption) X(center) X(col) X(colgroup) X(dd) \
    X(details) X(dialog) X(dir) X(div) X(dl) X(dt) X(embed) X(fieldset) X(figcaption) X(figure) \
    X(font) X(footer) X(form) X(frame) X(frameset) X(h1) X(h2) X(h3) X(h4) X(h5) X(h6) X(head) \
    X(header) X(hgroup) X(hr) X(html) X(i) X(iframe) X(image) X(img) X(input) X(isindex) \
    X(keygen) X(li) X(link) X(listing) X(main) X(marquee) X(math) X(menu) X(meta) X(nav) \
    X(noembed) X(noframes) X(noscript) X(object) X(ol) X(optgroup) X(option) X(p) X(param) \
    X(plaintext) X(pre) X(script) X(search) X(section) X(select) X(source) X(span) X(style) \
    X(summary) X(svg) X(table) X(tbody) X(td) X(template_) X(textarea) X(tfoot) X(th) X(thead) \
    X(title) X(tr) X(track) X(ul) X(wbr) X(xmp)

enum class Tag : std::uint8_t {
    unknown,
#define TESSARY_DHTML_TAG_ENUM(name) name,
    TESSARY_DHTML_TAGS(TESSARY_DHTML_TAG_ENUM)
#undef TESSARY_DHTML_TAG_ENUM
};

// The tag of a name in any letter case.
Tag tag_from_name(std::string_view name);
// The lower-case name of a known tag ("" for Tag::unknown).
std::string_view tag_name(Tag tag);

// How the text after a start tag is read.
enum class ContentModel : std::uint8_t { normal, rcdata, rawtext, script_data, plaintext };

bool is_void(Tag tag);
ContentModel content_model(Tag tag);
bool is_head_content(Tag tag);
// Start tags that end an open paragraph.
bool closes_paragraph(Tag tag);
bool is_heading(Tag tag);
// Elements that start a new line in the element's text (innerText).
bool is_block(Tag tag);

// Whether a tag name is a name an element can have: a letter, then letters,
// digits, hyphens, underscores, colons and periods not mixed with quotes and
// the like. Other names (such as a page stamp) make leaf elements.
bool is_valid_element_name(std::string_view name);

}  // namespace platform::dhtml
