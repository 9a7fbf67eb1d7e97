/*
 * Reads registry scripts into a Registry. script_text turns the file's bytes into UTF-8 text by
 * their byte-order mark, and import_registry_script checks the header, joins continued hexadecimal
 * lines and hands each line to read_key_line or read_value_line, which parse through parse_data,
 * quoted_string, hex_bytes and from_utf16. The current key is state shared across lines: a key
 * line that makes a key sets it, and every line starting with '[' clears it first. Errors the
 * Registry raises for names it cannot hold become skipped lines; a missing or unknown header
 * throws.
 */
#include "platform/registry/RegistryScript.h"

#include "platform/encoding/Charset.h"
#include "platform/error/Error.h"
#include "platform/text/Lines.h"
#include "platform/text/Utf8.h"

#include <charconv>
#include <optional>
#include <vector>

namespace platform::registry {

namespace {

constexpr std::string_view k_version4 = "REGEDIT4";
constexpr std::string_view k_version5 = "Windows Registry Editor Version 5.00";

// A trailing '\r' is trimmed as well, so lines ending in CR LF compare equal to their text; "\r"
// alone gives npos + 1, that is 0, and so an empty view.
std::string_view trimmed(std::string_view s)
{
    auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

std::string from_utf16(std::string_view bytes)
{
    std::string out;
    // Little-endian pairs; an odd last byte is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t unit = static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        // A high surrogate joins only a following low one, e.g. D83D DE00 gives 0x10000 + (0x3D <<
        // 10) + 0x200 = 0x1F600; any other unit is appended on its own.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
            char32_t low = static_cast<unsigned char>(bytes[i + 2]) | (static_cast<unsigned char>(bytes[i + 3]) << 8);
            if (low >= 0xDC00 && low < 0xE000) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        text::append_utf8(out, unit);
    }
    return out;
}

// Reads a double-quoted string at pos (which stands on the opening quote) and
// moves pos past its closing quote; nullopt when it is not closed.
std::optional<std::string> quoted_string(std::string_view line, std::size_t& pos)
{
    std::string out;
    for (std::size_t i = pos + 1; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') {
            pos = i + 1;
            return out;
        }
        if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '\\' || line[i + 1] == '"'))
            c = line[++i];
        out += c;
    }
    return std::nullopt;
}

// Each comma-separated item must be one or two hex digits, so "01, ff" gives two bytes, while a
// trailing comma leaves an empty item and fails the whole list; an empty list gives no bytes.
std::optional<std::string> hex_bytes(std::string_view list)
{
    std::string bytes;
    std::size_t start = 0;
    list = trimmed(list);
    if (list.empty())
        return bytes;
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string_view::npos)
            end = list.size();
        std::string_view item = trimmed(list.substr(start, end - start));
        unsigned value = 0;
        auto result = std::from_chars(item.data(), item.data() + item.size(), value, 16);
        if (item.empty() || item.size() > 2 || result.ptr != item.data() + item.size())
            return std::nullopt;
        bytes += static_cast<char>(value);
        start = end + 1;
    }
    return bytes;
}

// The value that data describes (the text after '='); nullopt when it is
// malformed. A '-' is handled by the caller.
std::optional<RegistryValue> parse_data(std::string_view data, bool unicode)
{
    if (!data.empty() && data.front() == '"') {
        std::size_t pos = 0;
        auto text = quoted_string(data, pos);
        if (!text)
            return std::nullopt;
        return RegistryValue::text(*text);
    }
    // The size test demands at least one character after "dword:"; up to eight hex digits fit the
    // 32-bit value.
    if (data.size() > 6 && text::equal_ignoring_case(data.substr(0, 6), "dword:")) {
        std::string_view digits = trimmed(data.substr(6));
        std::uint32_t value = 0;
        auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        if (digits.empty() || digits.size() > 8 || result.ptr != digits.data() + digits.size())
            return std::nullopt;
        return RegistryValue::number(value);
    }
    if (data.size() < 4 || !text::equal_ignoring_case(data.substr(0, 3), "hex"))
        return std::nullopt;
    std::uint32_t type = value_type::binary;
    std::size_t colon = 3;
    // hex(N) takes N in hexadecimal, so hex(7) is type 7; plain "hex:" stays binary.
    if (data[3] == '(') {
        std::size_t close = data.find(')', 4);
        if (close == std::string_view::npos)
            return std::nullopt;
        std::string_view digits = data.substr(4, close - 4);
        auto result = std::from_chars(digits.data(), digits.data() + digits.size(), type, 16);
        if (digits.empty() || result.ptr != digits.data() + digits.size())
            return std::nullopt;
        colon = close + 1;
    }
    if (colon >= data.size() || data[colon] != ':')
        return std::nullopt;
    auto bytes = hex_bytes(data.substr(colon + 1));
    if (!bytes)
        return std::nullopt;
    // Types other than the three string types keep their bytes as they are.
    if (type != value_type::string && type != value_type::expand_string && type != value_type::multi_string)
        return RegistryValue { type, *bytes };
    // Version 5 scripts hold UTF-16 bytes; REGEDIT4 ones are decoded as single-byte text.
    std::string text = unicode ? from_utf16(*bytes) : encoding::decode_utf8(*bytes);
    // A string ends in one '\0', a multi-string's list in two.
    if (!text.empty() && text.back() == '\0')
        text.pop_back();
    // E.g. a multi-string "a\0b\0\0" loses one '\0' above and keeps "a\0b\0", while "a" gains its
    // terminator; export appends the '\0' removed here, so the value comes back whole.
    if (type == value_type::multi_string && !text.empty() && text.back() != '\0')
        text += '\0';
    return RegistryValue { type, text };
}

// A key line: "[PATH]" makes the key and makes it the one values go to,
// "[-PATH]" deletes it. False when the line cannot be read or names a key the
// registry cannot hold (an unknown root key among them).
bool read_key_line(Registry& registry, const std::string& line, std::optional<std::string>& key)
{
    // The last ']' closes the path, so a ']' inside a key name is kept.
    std::size_t close = line.rfind(']');
    if (close == std::string::npos)
        return false;
    std::string path = line.substr(1, close - 1);
    try {
        if (!path.empty() && path.front() == '-') {
            // A missing key is no failure here. The caller has cleared the key, so values after a
            // deletion line are counted as unread.
            registry.delete_key(path.substr(1));
        } else {
            registry.create_key(path);
            key = path;
        }
    } catch (const Error&) {
        return false;
    }
    return true;
}

// A value line of key: NAME=DATA or @=DATA, DATA "-" deleting the value. False
// when it cannot be read.
bool read_value_line(Registry& registry, const std::string& key, const std::string& line, bool unicode)
{
    std::string name;
    std::size_t pos = 0;
    // The caller passes non-empty lines only; '@' leaves name empty, the default value.
    if (line.front() == '@') {
        pos = 1;
    } else if (line.front() == '"') {
        auto read = quoted_string(line, pos);
        if (!read)
            return false;
        name = *read;
    } else {
        return false;
    }
    std::string_view rest = trimmed(std::string_view(line).substr(pos));
    if (rest.empty() || rest.front() != '=')
        return false;
    std::string_view data = trimmed(rest.substr(1));
    try {
        // Deleting a value that does not exist still counts as read.
        if (data == "-") {
            registry.delete_value(key, name);
            return true;
        }
        auto value = parse_data(data, unicode);
        if (!value)
            return false;
        registry.set_value(key, name, std::move(*value));
    } catch (const Error&) {
        return false; // a name the registry cannot hold
    }
    return true;
}

} // namespace

std::string script_text(std::string_view bytes)
{
    // A UTF-16 little-endian mark; the text after it is converted to UTF-8.
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF
        && static_cast<unsigned char>(bytes[1]) == 0xFE)
        return from_utf16(bytes.substr(2));
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    return encoding::decode_utf8(bytes);
}

std::size_t import_registry_script(Registry& registry, std::string_view text)
{
    std::vector<std::string> lines = text::lines_of(text);
    std::size_t next = 0;
    // Blank lines before the header are allowed; the header must then match exactly, letter case
    // included.
    while (next < lines.size() && trimmed(lines[next]).empty())
        ++next;
    std::string_view header = next < lines.size() ? trimmed(lines[next]) : std::string_view {};
    bool unicode = header == k_version5;
    if (!unicode && header != k_version4)
        throw Error(error_number::invalid_call, "Registry");

    std::size_t unread = 0;
    std::optional<std::string> key; // the key that values go to; none outside a key
    for (++next; next < lines.size(); ++next) {
        std::string line(trimmed(lines[next]));
        // A value written in hexadecimal continues while its line ends in '\'.
        while (
            !line.empty() && line.back() == '\\' && line.find("=hex") != std::string::npos && next + 1 < lines.size()) {
            line.pop_back();
            line += trimmed(lines[++next]);
        }
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            // Cleared before reading, so values under a key that fails are counted as unread
            // rather than going to the previous key.
            key.reset();
            if (!read_key_line(registry, line, key))
                ++unread;
            continue;
        }
        if (!key || !read_value_line(registry, *key, line, unicode))
            ++unread;
    }
    return unread;
}

} // namespace platform::registry
