#pragma once

#include "platform/registry/Registry.h"

#include <cstddef>
#include <string>
#include <string_view>

// Registry scripts as the registry editor imports them:
//
//   REGEDIT4                              (or: Windows Registry Editor Version 5.00)
//   ; a comment
//   [HKEY_CLASSES_ROOT\.html]             makes the key and the keys above it
//   @="Tessary.Document"                  the key's default value
//   "Content Type"="text/html"            a string; \\ and \" inside stand for \ and "
//   "Count"=dword:0000001f                a 32-bit number in hexadecimal
//   "Data"=hex:01,02,ff,\                 bytes; a trailing backslash continues the line
//     03
//   "Path"=hex(2):25,00,00,00             hex(N): bytes of value type N (1 string, 2
//                                         expandable string, 7 multi-string: UTF-16
//                                         in version 5 scripts, ANSI in REGEDIT4 ones)
//   "Old"=-                               deletes the value
//   [-HKEY_CLASSES_ROOT\Old.Document]     deletes the key and everything below it
//
// A line that cannot be read, a value outside any key and every line under a key
// with an unknown root (or a key the registry cannot hold) are skipped, as the
// registry editor skips them.
namespace platform::registry {

// The text of a script file: UTF-16 (little-endian, with its byte-order mark),
// UTF-8 with or without a byte-order mark, or Windows-1252.
std::string script_text(std::string_view bytes);

// Applies the script to registry and gives the number of lines it skipped (comments
// and blank lines aside). A text that does not start with one of the two headers
// raises "Invalid procedure call or argument" and changes nothing.
std::size_t import_registry_script(Registry& registry, std::string_view text);

} // namespace platform::registry
