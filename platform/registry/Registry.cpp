#include "platform/registry/Registry.h"

#include "platform/error/Error.h"
#include "platform/text/Utf8.h"

#include <array>
#include <cstdio>

namespace platform::registry {

namespace {

constexpr std::string_view k_classes_root = "HKEY_CLASSES_ROOT";
// The key HKEY_CLASSES_ROOT stands for.
constexpr std::array<std::string_view, 3> k_classes_view { "HKEY_LOCAL_MACHINE", "SOFTWARE", "Classes" };

struct RootName {
    std::string_view full;
    std::string_view short_name;
};
constexpr std::array<RootName, 5> k_roots { {
    { "HKEY_CLASSES_ROOT", "HKCR" },
    { "HKEY_CURRENT_USER", "HKCU" },
    { "HKEY_LOCAL_MACHINE", "HKLM" },
    { "HKEY_USERS", "HKU" },
    { "HKEY_CURRENT_CONFIG", "HKCC" },
} };

// The limits of the registry format: a key name holds up to 255 characters, a
// value name up to 16,383, and keys nest up to 512 levels below their root.
constexpr std::size_t k_key_name_length = 255;
constexpr std::size_t k_value_name_length = 16383;
constexpr std::size_t k_depth = 512;

// The path's components as written, without empty ones.
std::vector<std::string> split_path(std::string_view path)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string_view::npos)
            end = path.size();
        if (end > start)
            parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Whether text holds a control character (0 to 31), which could end a line of a
// registry script.
bool has_control_character(std::string_view text)
{
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20)
            return true;
    }
    return false;
}

// A key name holds printable characters only.
bool is_key_name(std::string_view name)
{
    return !has_control_character(name) && text::char_count(name) <= k_key_name_length;
}

// The path's components; the root key comes back in full, HKEY_CLASSES_ROOT as
// the keys it stands for. A path with an unknown root, a key name the format
// cannot hold or more levels than it allows is refused.
std::vector<std::string> components(std::string_view path)
{
    std::vector<std::string> parts = split_path(path);
    if (parts.empty())
        throw Error(error_number::invalid_call, "Registry");
    std::string root = root_key_name(parts.front());
    if (root.empty())
        throw Error(error_number::invalid_call, "Registry");
    if (root == k_classes_root) {
        std::vector<std::string> view(k_classes_view.begin(), k_classes_view.end());
        view.insert(view.end(), parts.begin() + 1, parts.end());
        parts = std::move(view);
    } else {
        parts.front() = root;
    }
    if (parts.size() - 1 > k_depth)
        throw Error(error_number::invalid_call, "Registry");
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (!is_key_name(parts[i]))
            throw Error(error_number::invalid_call, "Registry");
    }
    return parts;
}

// Whether the key of these components is one a root key stands for
// (HKEY_LOCAL_MACHINE\SOFTWARE\Classes for HKEY_CLASSES_ROOT) or a key above one.
bool stands_for_a_root(const std::vector<std::string>& parts)
{
    if (parts.size() > k_classes_view.size())
        return false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!text::equal_ignoring_case(parts[i], k_classes_view[i]))
            return false;
    }
    return true;
}

// A value name the format can hold: a registry script writes it on one line.
void check_value_name(std::string_view name)
{
    if (name.find('\n') != std::string_view::npos || text::char_count(name) > k_value_name_length)
        throw Error(error_number::invalid_call, "Registry");
}

std::string hex_bytes(std::string_view bytes)
{
    std::string out;
    for (unsigned char byte : bytes) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        if (!out.empty())
            out += ',';
        out += digits;
    }
    return out;
}

std::string utf16_bytes(std::string_view text)
{
    std::string bytes;
    std::size_t pos = 0;
    auto unit = [&bytes](char32_t u) {
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>((u >> 8) & 0xFF);
    };
    while (pos < text.size()) {
        char32_t c = text::decode_at(text, pos);
        if (c >= 0x10000) {
            c -= 0x10000;
            unit(0xD800 + (c >> 10));
            unit(0xDC00 + (c & 0x3FF));
        } else {
            unit(c);
        }
    }
    return bytes;
}

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out + '"';
}

std::string typed_hex(std::uint32_t type, std::string_view bytes)
{
    char prefix[24];
    std::snprintf(prefix, sizeof prefix, "hex(%x):", static_cast<unsigned>(type));
    return prefix + hex_bytes(bytes);
}

// The value as a script writes it. Strings with control characters, and every
// expandable and multi-string, are written in hexadecimal (UTF-16 with their
// closing '\0'), so that no value can break the script's lines.
std::string value_text(const RegistryValue& value)
{
    switch (value.type) {
    case value_type::string:
        if (!has_control_character(value.data))
            return quoted(value.data);
        return typed_hex(value.type, utf16_bytes(value.data + '\0'));
    case value_type::dword:
        if (value.data.size() == 4) {
            char digits[16];
            std::snprintf(digits, sizeof digits, "dword:%08x", static_cast<unsigned>(value.dword()));
            return digits;
        }
        break;
    case value_type::binary:
        return "hex:" + hex_bytes(value.data);
    case value_type::expand_string:
    case value_type::multi_string:
        return typed_hex(value.type, utf16_bytes(value.data + '\0'));
    default:
        break;
    }
    return typed_hex(value.type, value.data);
}

} // namespace

std::string root_key_name(std::string_view name)
{
    for (const RootName& root : k_roots) {
        if (text::equal_ignoring_case(name, root.full) || text::equal_ignoring_case(name, root.short_name))
            return std::string(root.full);
    }
    return {};
}

Registry::Registry()
{
    for (const RootName& root : k_roots) {
        if (root.full != k_classes_root)
            m_roots[text::fold_case(root.full)] = Key { std::string(root.full), {}, {} };
    }
}

const Registry::Key* Registry::find(std::string_view path) const
{
    std::vector<std::string> parts = components(path);
    const Key* key = &m_roots.at(text::fold_case(parts.front()));
    for (std::size_t i = 1; i < parts.size(); ++i) {
        auto found = key->subkeys.find(text::fold_case(parts[i]));
        if (found == key->subkeys.end())
            return nullptr;
        key = &found->second;
    }
    return key;
}

Registry::Key* Registry::find(std::string_view path)
{
    return const_cast<Key*>(static_cast<const Registry*>(this)->find(path));
}

Registry::Key& Registry::make(std::string_view path)
{
    std::vector<std::string> parts = components(path);
    Key* key = &m_roots.at(text::fold_case(parts.front()));
    for (std::size_t i = 1; i < parts.size(); ++i) {
        auto [entry, added] = key->subkeys.try_emplace(text::fold_case(parts[i]));
        if (added)
            entry->second.name = parts[i];
        key = &entry->second;
    }
    return *key;
}

bool Registry::key_exists(std::string_view key) const
{
    return find(key) != nullptr;
}

void Registry::create_key(std::string_view key)
{
    make(key);
}

bool Registry::delete_key(std::string_view key)
{
    // The root keys stay, HKEY_CLASSES_ROOT among them.
    if (split_path(key).size() < 2)
        return false;
    std::vector<std::string> parts = components(key);
    // So do the keys a root key stands for and the keys above them.
    if (stands_for_a_root(parts))
        return false;
    Key* parent = &m_roots.at(text::fold_case(parts.front()));
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
        auto found = parent->subkeys.find(text::fold_case(parts[i]));
        if (found == parent->subkeys.end())
            return false;
        parent = &found->second;
    }
    return parent->subkeys.erase(text::fold_case(parts.back())) > 0;
}

std::optional<RegistryValue> Registry::value(std::string_view key, std::string_view name) const
{
    const Key* found = find(key);
    if (!found)
        return std::nullopt;
    auto entry = found->values.find(text::fold_case(name));
    if (entry == found->values.end())
        return std::nullopt;
    return entry->second.second;
}

void Registry::set_value(std::string_view key, std::string_view name, RegistryValue value)
{
    check_value_name(name);
    Key& found = make(key);
    auto [entry, added] = found.values.try_emplace(text::fold_case(name));
    if (added)
        entry->second.first = std::string(name);
    entry->second.second = std::move(value);
}

bool Registry::delete_value(std::string_view key, std::string_view name)
{
    Key* found = find(key);
    return found && found->values.erase(text::fold_case(name)) > 0;
}

std::vector<std::string> Registry::subkey_names(std::string_view key) const
{
    std::vector<std::string> names;
    if (const Key* found = find(key)) {
        for (const auto& [folded, subkey] : found->subkeys)
            names.push_back(subkey.name);
    }
    return names;
}

std::vector<std::string> Registry::value_names(std::string_view key) const
{
    std::vector<std::string> names;
    if (const Key* found = find(key)) {
        for (const auto& [folded, entry] : found->values)
            names.push_back(entry.first);
    }
    return names;
}

void Registry::export_key(const Key& key, const std::string& path, std::string& out)
{
    out += "\r\n[" + path + "]\r\n";
    for (const auto& [folded, entry] : key.values)
        out += (entry.first.empty() ? std::string("@") : quoted(entry.first)) + "=" + value_text(entry.second) + "\r\n";
}

std::string Registry::export_text() const
{
    std::string out = "Windows Registry Editor Version 5.00\r\n";
    // Depth first, each key before its subkeys, without recursion: one frame a
    // level holds the key, its next subkey and the length of its path.
    struct Frame {
        const Key* key;
        std::map<std::string, Key>::const_iterator next;
        std::size_t path_length;
    };
    for (const auto& [folded, root] : m_roots) {
        std::string path = root.name;
        // A root key always exists: it is written only for values of its own.
        if (!root.values.empty())
            export_key(root, path, out);
        std::vector<Frame> stack { { &root, root.subkeys.begin(), path.size() } };
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.next == top.key->subkeys.end()) {
                stack.pop_back();
                continue;
            }
            const Key& subkey = (top.next++)->second;
            path.resize(top.path_length);
            path += "\\" + subkey.name;
            export_key(subkey, path, out);
            stack.push_back({ &subkey, subkey.subkeys.begin(), path.size() });
        }
    }
    return out;
}

} // namespace platform::registry
