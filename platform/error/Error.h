#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The numbers a program of the original desktop saw for its failures.
namespace error_number {
inline constexpr int invalid_call = 5;          // "Invalid procedure call or argument"
inline constexpr int overflow = 6;              // "Overflow"
inline constexpr int out_of_memory = 7;         // "Out of memory"
inline constexpr int type_mismatch = 13;        // "Type mismatch"
inline constexpr int bad_file_name = 52;        // "Bad file name or number"
inline constexpr int file_not_found = 53;       // "File not found"
inline constexpr int file_already_exists = 58;  // "File already exists"
inline constexpr int disk_full = 61;            // "Disk full"
inline constexpr int device_unavailable = 68;   // "Device unavailable"
inline constexpr int permission_denied = 70;    // "Permission denied"
inline constexpr int path_file_access = 75;     // "Path/File access error"
inline constexpr int path_not_found = 76;       // "Path not found"
inline constexpr int object_not_set = 91;       // "Object variable or With block variable not set"
inline constexpr int invalid_use_of_null = 94;  // "Invalid use of Null"
inline constexpr int invalid_property = 380;    // "Invalid property value"
inline constexpr int invalid_array_index = 381; // "Invalid property array index"
inline constexpr int cancel = 32755;            // a common dialog's "Cancel was selected."
}  // namespace error_number

// A failing platform call. Handlers catch it by their error mode.
class Error : public std::runtime_error {
public:
    Error(int number, std::string source, std::string description);
    // The standard description for a known number.
    explicit Error(int number, std::string source = {});

    int number() const { return m_number; }
    const std::string& source() const { return m_source; }
    const std::string& description() const { return m_description; }

private:
    int m_number;
    std::string m_source;
    std::string m_description;
};

// The standard description of an error number ("Application-defined or object-defined error" when unknown).
std::string error_description(int number);

}  // namespace platform
