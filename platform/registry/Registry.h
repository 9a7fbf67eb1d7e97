#pragma once

#include "platform/registry/RegistryValue.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The registry as a tree of keys holding named values. Key paths start with a
// root key, written in full or abbreviated ("HKEY_LOCAL_MACHINE\SOFTWARE",
// "HKLM\Software"); key and value names ignore letter case and keep the letters
// they were first written with. HKEY_CLASSES_ROOT is the view of
// HKEY_LOCAL_MACHINE\SOFTWARE\Classes, as on the original system where no
// per-user classes exist. The name "" is a key's default value (@ in scripts).
// A path with an unknown root key, a key name of more than 255 characters or
// with control characters, a path more than 512 levels below its root and a
// value name of more than 16,383 characters or with a line feed raise "Invalid
// procedure call or argument", as the registry format holds none of them.
namespace platform::registry {

class Registry {
public:
    Registry();

    bool key_exists(std::string_view key) const;
    // Makes the key and every missing key above it.
    void create_key(std::string_view key);
    // Removes the key with everything below it; false when it does not exist.
    // The root keys themselves stay, HKEY_CLASSES_ROOT among them, and so do
    // the keys a root key stands for and the keys above them
    // (HKEY_LOCAL_MACHINE\SOFTWARE\Classes and HKEY_LOCAL_MACHINE\SOFTWARE).
    bool delete_key(std::string_view key);

    std::optional<RegistryValue> value(std::string_view key, std::string_view name) const;
    // Makes the key when it is missing.
    void set_value(std::string_view key, std::string_view name, RegistryValue value);
    // False when the key or the value does not exist.
    bool delete_value(std::string_view key, std::string_view name);

    // Names as written, ordered ignoring letter case; empty for a missing key.
    std::vector<std::string> subkey_names(std::string_view key) const;
    std::vector<std::string> value_names(std::string_view key) const;

    // The whole registry as a registry script ("Windows Registry Editor Version
    // 5.00", every key with its values); importing it into an empty registry
    // gives this registry back, whatever the values hold.
    std::string export_text() const;

    bool operator==(const Registry&) const = default;

private:
    struct Key {
        std::string name;
        std::map<std::string, Key> subkeys; // by folded name
        std::map<std::string, std::pair<std::string, RegistryValue>> values; // by folded name
        bool operator==(const Key&) const = default;
    };
    const Key* find(std::string_view path) const;
    Key* find(std::string_view path);
    Key& make(std::string_view path);
    // Writes the key's header line and its values.
    static void export_key(const Key& key, const std::string& path, std::string& out);

    std::map<std::string, Key> m_roots; // by folded full name
};

// The root key's full name for a name or abbreviation ("HKCR" gives
// "HKEY_CLASSES_ROOT"), empty when it names none.
std::string root_key_name(std::string_view name);

} // namespace platform::registry
