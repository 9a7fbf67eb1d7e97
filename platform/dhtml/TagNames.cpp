/*
 * Maps tag names to Tag values and answers category questions about tags. k_names is indexed by
 * Tag value and built from the TESSARY_DHTML_TAGS list. A lazily built open-addressing table
 * hashes lower-cased names with FNV-1a, so lookup ignores ASCII case. The category predicates are
 * linear scans over small constant arrays, or a switch.
 */
#include "platform/dhtml/TagNames.h"

#include <array>

namespace platform::dhtml {

namespace {

// The list spells names that clash with C++ keywords with a trailing underscore (template_), and
// the written name drops it.
constexpr std::string_view without_underscore(std::string_view name)
{
    return name.ends_with('_') ? name.substr(0, name.size() - 1) : name;
}

constexpr std::string_view k_names[] = {
    "",
#define TESSARY_DHTML_TAG_NAME(name) without_underscore(#name),
    TESSARY_DHTML_TAGS(TESSARY_DHTML_TAG_NAME)
#undef TESSARY_DHTML_TAG_NAME
};
// The count includes the empty first entry, so real names sit at indices 1 through k_tag_count -
// 1.
constexpr std::size_t k_tag_count = sizeof(k_names) / sizeof(k_names[0]);

constexpr char lower(char c)
{
    // Only A-Z change; every other byte, UTF-8 included, passes through unchanged.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// Open addressing over the lower-case names; built once.
class TagTable {
public:
    TagTable()
    {
        // A slot value of 0 means empty, which is why index 0 is never stored. Each slot holds an
        // index as uint8_t. The mask works because 512 is a power of two.
        m_slots.fill(0);
        for (std::size_t i = 1; i < k_tag_count; ++i) {
            std::size_t slot = hash(k_names[i]) & (m_slots.size() - 1);
            while (m_slots[slot] != 0)
                slot = (slot + 1) & (m_slots.size() - 1);
            m_slots[slot] = static_cast<std::uint8_t>(i);
        }
    }

    Tag find(std::string_view name) const
    {
        // The ten-character cap keeps the copy inside buffer; a longer name is reported unknown
        // without probing.
        if (name.empty() || name.size() > 10)
            return Tag::unknown;
        char buffer[10];
        for (std::size_t i = 0; i < name.size(); ++i)
            buffer[i] = lower(name[i]);
        std::string_view lowered(buffer, name.size());
        std::size_t slot = hash(lowered) & (m_slots.size() - 1);
        // Probing stops at the first empty slot, so a miss walks only the run of occupied slots
        // from the hash position.
        while (m_slots[slot] != 0) {
            if (k_names[m_slots[slot]] == lowered)
                return static_cast<Tag>(m_slots[slot]);
            slot = (slot + 1) & (m_slots.size() - 1);
        }
        return Tag::unknown;
    }

private:
    static std::size_t hash(std::string_view s)
    {
        // FNV-1a with its 32-bit offset basis and prime; h is a size_t, so on 64-bit builds it is
        // not reduced to 32 bits, and only the low bits matter after masking.
        std::size_t h = 2166136261u;
        for (char c : s)
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        return h;
    }

    std::array<std::uint8_t, 512> m_slots;
};

const TagTable& table()
{
    // A function-local static, built on first use; C++ makes its initialization thread-safe.
    static const TagTable instance;
    return instance;
}

template <std::size_t N>
bool one_of(Tag tag, const Tag (&tags)[N])
{
    for (Tag t : tags)
        if (t == tag)
            return true;
    return false;
}

}  // namespace

Tag tag_from_name(std::string_view name)
{
    return table().find(name);
}

std::string_view tag_name(Tag tag)
{
    // The numeric value of tag indexes k_names directly, the same order the table stored, so
    // tag_name(tag_from_name(n)) gives n in lower case for a known name.
    return k_names[static_cast<std::size_t>(tag)];
}

bool is_void(Tag tag)
{
    static constexpr Tag tags[] = {Tag::area, Tag::base, Tag::basefont, Tag::bgsound, Tag::br,
                                   Tag::col, Tag::embed, Tag::frame, Tag::hr, Tag::image, Tag::img,
                                   Tag::input, Tag::isindex, Tag::keygen, Tag::link, Tag::meta,
                                   Tag::param, Tag::source, Tag::track, Tag::wbr};
    return one_of(tag, tags);
}

ContentModel content_model(Tag tag)
{
    switch (tag) {
    case Tag::title:
    case Tag::textarea:
        return ContentModel::rcdata;
    case Tag::style:
    case Tag::xmp:
    case Tag::iframe:
    case Tag::noembed:
    case Tag::noframes:
        return ContentModel::rawtext;
    case Tag::script:
        return ContentModel::script_data;
    case Tag::plaintext:
        return ContentModel::plaintext;
    default:
        return ContentModel::normal;
    }
}

bool is_head_content(Tag tag)
{
    static constexpr Tag tags[] = {Tag::base, Tag::basefont, Tag::bgsound, Tag::link, Tag::meta,
                                   Tag::noframes, Tag::noscript, Tag::script, Tag::style,
                                   Tag::template_, Tag::title};
    return one_of(tag, tags);
}

bool closes_paragraph(Tag tag)
{
    static constexpr Tag tags[] = {
        Tag::address, Tag::article, Tag::aside, Tag::blockquote, Tag::center, Tag::details,
        Tag::dialog, Tag::dir, Tag::div, Tag::dl, Tag::fieldset, Tag::figcaption, Tag::figure,
        Tag::footer, Tag::form, Tag::h1, Tag::h2, Tag::h3, Tag::h4, Tag::h5, Tag::h6, Tag::header,
        Tag::hgroup, Tag::hr, Tag::listing, Tag::main, Tag::menu, Tag::nav, Tag::ol, Tag::p,
        Tag::plaintext, Tag::pre, Tag::search, Tag::section, Tag::summary, Tag::table, Tag::ul,
        Tag::xmp, Tag::li, Tag::dd, Tag::dt};
    return one_of(tag, tags);
}

bool is_heading(Tag tag)
{
    // Relies on h1 through h6 being consecutive in the Tag enumeration.
    return tag >= Tag::h1 && tag <= Tag::h6;
}

bool is_block(Tag tag)
{
    static constexpr Tag tags[] = {
        Tag::address, Tag::article, Tag::aside, Tag::blockquote, Tag::center, Tag::dd, Tag::div,
        Tag::dl, Tag::dt, Tag::fieldset, Tag::figure, Tag::footer, Tag::form, Tag::h1, Tag::h2,
        Tag::h3, Tag::h4, Tag::h5, Tag::h6, Tag::header, Tag::hr, Tag::li, Tag::main, Tag::nav,
        Tag::ol, Tag::p, Tag::pre, Tag::section, Tag::table, Tag::tr, Tag::ul, Tag::caption};
    return one_of(tag, tags);
}

bool is_valid_element_name(std::string_view name)
{
    if (name.empty())
        return false;
    // The first character must be an ASCII letter. Later ones may also be digits, "-", "_", ":",
    // "." or any byte at or above 0x80, so "my-el" passes and "1x" fails.
    char first = lower(name[0]);
    if (first < 'a' || first > 'z')
        return false;
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        bool ok = (u >= 0x80) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                  (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':' || c == '.';
        if (!ok)
            return false;
    }
    return true;
}

}  // namespace platform::dhtml
