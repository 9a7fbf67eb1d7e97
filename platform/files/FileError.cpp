/*
 * Turns the errno of a failed system call into a platform::Error with one of the error_number
 * values, using a stat of the parent folder to tell a missing file from a missing folder on the
 * way.
 */
#include "platform/files/FileError.h"

#include "platform/error/Error.h"

#include <cerrno>
#include <sys/stat.h>

namespace platform::files {

namespace {

bool parent_is_folder(const std::string& native)
{
    std::size_t slash = native.find_last_of('/');
    // With no slash there is no folder part to check, so ENOENT means the file itself.
    if (slash == std::string::npos)
        return true;
    std::string parent = slash == 0 ? std::string("/") : native.substr(0, slash);
    struct stat info {};
    return stat(parent.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

void throw_file_error(int number)
{
    throw Error(number);
}

void throw_system_error(int error_code, const std::string& native)
{
    // No case needs a break: throw_file_error is noreturn.
    switch (error_code) {
    case ENOENT:
        throw_file_error(parent_is_folder(native) ? error_number::file_not_found : error_number::path_not_found);
    case ENOTDIR:
        throw_file_error(error_number::path_not_found);
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        throw_file_error(error_number::permission_denied);
    case EEXIST:
        throw_file_error(error_number::file_already_exists);
    case ENOSPC:
    case EDQUOT:
        throw_file_error(error_number::disk_full);
    default:
        throw_file_error(error_number::path_file_access);
    }
}

}  // namespace platform::files
