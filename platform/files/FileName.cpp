#include "platform/files/FileName.h"

#include "platform/error/Error.h"
#include "platform/files/DrivePath.h"
#include "platform/files/FileError.h"

namespace platform::files {

namespace {

bool is_refused(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || std::string_view("\"<>|*?:").find(c) != std::string_view::npos;
}

}  // namespace

bool is_windows_name(std::string_view name)
{
    for (char c : name) {
        if (is_refused(c) || c == '\\' || c == '/')
            return false;
    }
    return true;
}

bool is_windows_path(std::string_view path)
{
    if (!path.empty() && path.front() == '/')
        return true;
    if (is_drive_path(path))
        path.remove_prefix(2);
    for (char c : path) {
        if (is_refused(c))
            return false;
    }
    return true;
}

std::string checked_native_path(std::string_view path)
{
    if (!is_windows_path(path))
        throw_file_error(error_number::bad_file_name);
    return native_path(path);
}

}  // namespace platform::files
