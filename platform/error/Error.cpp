/*
 * Gives the standard description for each error number and builds Error exceptions from a number,
 * a source and a description. When no description is given, the constructor looks one up here, so
 * what() and description() hold the same text either way.
 */
#include "platform/error/Error.h"

namespace platform {

std::string error_description(int number)
{
    // A number without a case, such as 0 or 1000, gets the generic application-defined text.
    switch (number) {
    case error_number::invalid_call: return "Invalid procedure call or argument";
    case error_number::overflow: return "Overflow";
    case error_number::out_of_memory: return "Out of memory";
    case error_number::type_mismatch: return "Type mismatch";
    case error_number::bad_file_name: return "Bad file name or number";
    case error_number::file_not_found: return "File not found";
    case error_number::file_already_exists: return "File already exists";
    case error_number::disk_full: return "Disk full";
    case error_number::device_unavailable: return "Device unavailable";
    case error_number::permission_denied: return "Permission denied";
    case error_number::path_file_access: return "Path/File access error";
    case error_number::path_not_found: return "Path not found";
    case error_number::object_not_set: return "Object variable or With block variable not set";
    case error_number::invalid_use_of_null: return "Invalid use of Null";
    case error_number::invalid_property: return "Invalid property value";
    case error_number::invalid_array_index: return "Invalid property array index";
    case error_number::cancel: return "Cancel was selected.";
    default: return "Application-defined or object-defined error";
    }
}

// The base is built before the members whatever order is written here, so runtime_error copies
// description before m_description moves from it. Both end up with the same string.
Error::Error(int number, std::string source, std::string description)
    : std::runtime_error(description)
    , m_number(number)
    , m_source(std::move(source))
    , m_description(std::move(description))
{
}

// Delegates so the text comes from error_description: Error(53, "x") describes itself as "File not
// found".
Error::Error(int number, std::string source)
    : Error(number, std::move(source), error_description(number))
{
}

}  // namespace platform
