/*
 * Runs single-file operations on native paths that passed the Windows name check, inspecting the
 * file with stat before acting. Cases Windows programs see as errors are refused by error number
 * first; the calls that change files update the attribute store only after the system call
 * succeeds, so a failed call leaves stored attributes as they were.
 */
#include "platform/files/FileOperations.h"

#include "platform/error/Error.h"
#include "platform/files/AttributeStore.h"
#include "platform/files/Attributes.h"
#include "platform/files/FileContent.h"
#include "platform/files/FileError.h"
#include "platform/files/FileName.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

constexpr int hidden_or_system = attribute::hidden | attribute::system;

// The status of an existing path, throwing the matching error when it is missing.
struct stat existing(const std::string& native)
{
    struct stat info {};
    if (stat(native.c_str(), &info) != 0)
        throw_system_error(errno, native);
    return info;
}

bool same_file(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

void delete_file(std::string_view path)
{
    std::string native = checked_native_path(path);
    struct stat info = existing(native);
    if (S_ISDIR(info.st_mode))
        throw_file_error(error_number::file_not_found);
    int attributes = get_attributes(native);
    // Hidden and system files are reported missing, as the existence test does not see them
    // either.
    if (attributes & hidden_or_system)
        throw_file_error(error_number::file_not_found);
    if (attributes & attribute::read_only)
        throw_file_error(error_number::path_file_access);
    if (unlink(native.c_str()) != 0)
        throw_system_error(errno, native);
    forget_attributes(native);
}

void copy_file(std::string_view from, std::string_view to)
{
    std::string source = checked_native_path(from);
    std::string target = checked_native_path(to);
    struct stat source_info = existing(source);
    if (!S_ISREG(source_info.st_mode))
        throw_file_error(error_number::file_not_found);
    struct stat target_info {};
    if (stat(target.c_str(), &target_info) == 0) {
        // Device and inode match through a link or another spelling of the same path, so those
        // copies are refused too.
        if (same_file(source_info, target_info))
            throw_file_error(error_number::permission_denied);
        if (!S_ISREG(target_info.st_mode) || is_read_only(target))
            throw_file_error(error_number::path_file_access);
    }
    // Masked to read-only, hidden and system, so other bits get_attributes reports, such as the
    // directory bit, do not reach the copy.
    int attributes = get_attributes(source) & (attribute::read_only | hidden_or_system);
    write_file(target, read_file(source));
    // A copied program can be run like its source.
    if (chmod(target.c_str(), source_info.st_mode & 0777) != 0)
        throw_system_error(errno, target);
    store_attributes(target, attributes);
}

std::int64_t file_length(std::string_view path)
{
    std::string native = checked_native_path(path);
    struct stat info = existing(native);
    if (!S_ISREG(info.st_mode))
        throw_file_error(error_number::file_not_found);
    return info.st_size;
}

void replace_file(std::string_view from, std::string_view to)
{
    std::string source = checked_native_path(from);
    std::string target = checked_native_path(to);
    struct stat source_info = existing(source);
    if (!S_ISREG(source_info.st_mode))
        throw_file_error(error_number::file_not_found);
    struct stat target_info {};
    bool replacing = stat(target.c_str(), &target_info) == 0;
    if (replacing) {
        if (!S_ISREG(target_info.st_mode) || is_read_only(target))
            throw_file_error(error_number::path_file_access);
        // The source takes the target's permission bits, setuid, setgid and sticky included, so
        // the file that takes the target's place keeps them.
        chmod(source.c_str(), target_info.st_mode & 07777);
    }
    // Read before the rename, while both names still hold their entries: an existing target keeps
    // its own attributes, a new one takes the source's.
    int attributes = replacing ? stored_attributes(target) : stored_attributes(source);
    if (std::rename(source.c_str(), target.c_str()) != 0)
        throw_system_error(errno, target);
    // The source name is gone after the rename, so its stored entry is dropped.
    forget_attributes(source);
    store_attributes(target, attributes);
}

}  // namespace platform::files
