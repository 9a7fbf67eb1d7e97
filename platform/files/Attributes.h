#pragma once

#include <string_view>

// File attributes as programs read and set them.
namespace platform::files {

namespace attribute {
inline constexpr int normal = 0;
inline constexpr int read_only = 1;
inline constexpr int hidden = 2;
inline constexpr int system = 4;
// All three stored flags: a file kept out of the user's sight and from change.
inline constexpr int read_only_hidden_system = read_only | hidden | system;
inline constexpr int directory = 16;  // reported by get_attributes, never stored
}  // namespace attribute

// The flags of a file or folder: the stored read-only, hidden and system flags,
// read-only also when the file has no write permission at all, and directory for
// a folder. Throws "File not found" / "Path not found" when it does not exist.
int get_attributes(std::string_view path);

// Sets the read-only, hidden and system flags (other bits are ignored). Clearing
// read-only on a file without write permission gives its owner write permission.
void set_attributes(std::string_view path, int attributes);

// True when get_attributes would report read-only.
bool is_read_only(std::string_view path);

// True when path itself is a symbolic link, whatever it points to (the
// attributes above are those of what it points to); false when it is missing.
bool is_symbolic_link(std::string_view path);

}  // namespace platform::files
