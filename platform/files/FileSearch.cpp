/*
 * Answers the existence test without throwing: a refused name, a failed stat, a non-regular,
 * hidden or system file, or an attribute error each give an empty name.
 */
#include "platform/files/FileSearch.h"

#include "platform/error/Error.h"
#include "platform/files/Attributes.h"
#include "platform/files/DrivePath.h"
#include "platform/files/FileName.h"

#include <sys/stat.h>

namespace platform::files {

std::string find_file(std::string_view path)
{
    if (!is_windows_path(path))
        return {};
    std::string native = native_path(path);
    struct stat info {};
    if (stat(native.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    try {
        if (get_attributes(native) & (attribute::hidden | attribute::system))
            return {};
    } catch (const Error&) {
        return {};
    }
    // The last component; with no slash, npos + 1 wraps to 0 and the whole path is the name.
    return native.substr(native.find_last_of('/') + 1);
}

bool file_exists(std::string_view path)
{
    return !find_file(path).empty();
}

}  // namespace platform::files
