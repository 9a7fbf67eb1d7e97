/*
 * Reports and sets file attributes by joining the flags kept in the attribute store with what stat
 * shows. Missing write permission adds read-only, and a folder adds directory. Setting keeps only
 * the three stored flags, and clearing read-only on a file nobody may write first grants the owner
 * write permission.
 */
#include "platform/files/Attributes.h"

#include "platform/files/AttributeStore.h"
#include "platform/files/FileError.h"
#include "platform/files/FileName.h"

#include <cerrno>
#include <sys/stat.h>

namespace platform::files {

namespace {

constexpr int stored_flags = attribute::read_only | attribute::hidden | attribute::system;
constexpr mode_t write_bits = S_IWUSR | S_IWGRP | S_IWOTH;

struct stat status_of(const std::string& native)
{
    struct stat info {};
    if (stat(native.c_str(), &info) != 0)
        throw_system_error(errno, native);
    return info;
}

int attributes_of(const std::string& native, const struct stat& info)
{
    int attributes = stored_attributes(native);
    // Read-only comes from either source, so a stored 0 cannot clear it while all three write bits
    // are off.
    if ((info.st_mode & write_bits) == 0)
        attributes |= attribute::read_only;
    if (S_ISDIR(info.st_mode))
        attributes |= attribute::directory;
    return attributes;
}

}  // namespace

int get_attributes(std::string_view path)
{
    std::string native = checked_native_path(path);
    return attributes_of(native, status_of(native));
}

void set_attributes(std::string_view path, int attributes)
{
    std::string native = checked_native_path(path);
    struct stat info = status_of(native);
    attributes &= stored_flags;
    if (!(attributes & attribute::read_only) && (info.st_mode & write_bits) == 0) {
        if (chmod(native.c_str(), info.st_mode | S_IWUSR) != 0)
            throw_system_error(errno, native);
    }
    // Setting read-only only records the flag; permissions are left as they are.
    store_attributes(native, attributes);
}

bool is_read_only(std::string_view path)
{
    return get_attributes(path) & attribute::read_only;
}

bool is_symbolic_link(std::string_view path)
{
    struct stat info {};
    return lstat(checked_native_path(path).c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

}  // namespace platform::files
