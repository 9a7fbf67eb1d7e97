/*
 * Makes, removes and lists folders on checked native paths, mapping errno to the numbers programs
 * expect; a successful make or remove drops any stored attributes of that path. Listing reads all
 * names and closes the folder before asking each name's attributes.
 */
#include "platform/files/Folders.h"

#include "platform/error/Error.h"
#include "platform/files/AttributeStore.h"
#include "platform/files/Attributes.h"
#include "platform/files/FileError.h"
#include "platform/files/FileName.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

void make_folder(std::string_view path)
{
    std::string native = checked_native_path(path);
    if (mkdir(native.c_str(), 0777) != 0) {
        if (errno == EEXIST)
            throw_file_error(error_number::path_file_access);
        if (errno == ENOENT || errno == ENOTDIR)
            throw_file_error(error_number::path_not_found);
        throw_system_error(errno, native);
    }
    // A new folder starts with no stored attributes, whatever an earlier one of that name left
    // behind.
    forget_attributes(native);
}

void remove_folder(std::string_view path)
{
    std::string native = checked_native_path(path);
    struct stat info {};
    // stat follows links, so a link to a folder passes the folder test and is caught by lstat
    // below.
    if (stat(native.c_str(), &info) != 0)
        throw_file_error(error_number::path_not_found);
    if (!S_ISDIR(info.st_mode))
        throw_file_error(error_number::path_file_access);
    struct stat own {};
    // rmdir refuses a symbolic link, so the link is unlinked and the folder it points to stays.
    if (lstat(native.c_str(), &own) == 0 && S_ISLNK(own.st_mode)) {
        if (unlink(native.c_str()) != 0)
            throw_system_error(errno, native);
        forget_attributes(native);
        return;
    }
    if (is_read_only(native))
        throw_file_error(error_number::path_file_access);
    if (rmdir(native.c_str()) != 0) {
        if (errno == EACCES || errno == EPERM)
            throw_file_error(error_number::permission_denied);
        // Other refusals, a folder that is not empty among them, read as "Path/File access error".
        throw_file_error(error_number::path_file_access);
    }
    forget_attributes(native);
}

std::vector<FolderEntry> list_folder(std::string_view path)
{
    std::string native = checked_native_path(path);
    DIR* dir = opendir(native.c_str());
    if (!dir) {
        if (errno == EACCES)
            throw_file_error(error_number::permission_denied);
        throw_file_error(error_number::path_not_found);
    }
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != ".." && is_windows_name(name))
            names.push_back(std::move(name));
    }
    closedir(dir);

    std::vector<FolderEntry> entries;
    for (std::string& name : names) {
        std::string full = native + "/" + name;
        try {
            int attributes = get_attributes(full);
            entries.push_back({std::move(name), (attributes & attribute::directory) != 0, attributes});
        } catch (const Error&) {
            // Gone since the folder was read, or a dangling link: not listed.
        }
    }
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
        std::string fa = text::fold_case(a.name);
        std::string fb = text::fold_case(b.name);
        // Folded names give the order; names that fold alike, as "A.txt" and "a.txt", fall back to
        // bytes, putting "A.txt" first.
        return fa != fb ? fa < fb : a.name < b.name;
    });
    return entries;
}

}  // namespace platform::files
