#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The registered classes of in-process servers, kept in the text file
// $TESSARY_ROOT/com/classes: one class a line, its fields in the order below
// separated by tabs.
namespace platform::com {

struct ClassEntry {
    std::string prog_id;       // the creation name, "os.version"
    std::string clsid;         // "{E05F543A-...}"
    std::string type_library;  // the LIBID of its type library
    std::string version;       // of the type library, "1.0"
    std::string server;        // the native path of the library that serves it

    bool operator==(const ClassEntry&) const = default;
};

// Adds entry, replacing any class with the same creation name or identifier
// (both compared ignoring letter case). A field holding a tab or a line end,
// or an empty creation name, identifier or server, is refused with "Invalid
// procedure call or argument"; a registry that cannot be written gives
// "Path/File access error".
void register_class(const ClassEntry& entry);

// Removes the class with identifier clsid; nothing happens when it is not there.
void unregister_class(std::string_view clsid);

// The class registered under the creation name prog_id, letter case ignored.
std::optional<ClassEntry> find_class(std::string_view prog_id);

// Every registered class in the order of registration.
std::vector<ClassEntry> registered_classes();

}  // namespace platform::com
