#pragma once

#include <string>

// The stored read-only, hidden and system flags of files and folders, kept in one
// small index file per drive beside the drive folders (root/c.attributes for
// drive C:, root/native.attributes for native paths), so every program sees them.
// All functions take native paths; a path without an entry has no flags stored.
namespace platform::files {

int stored_attributes(const std::string& native);
// Stores flags for native; 0 removes the entry.
void store_attributes(const std::string& native, int attributes);
void forget_attributes(const std::string& native);

}  // namespace platform::files
