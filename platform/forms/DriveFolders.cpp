/*
 * Answers which drive letters and folders exist by asking the files layer and std::filesystem
 * again on every call. Failures come back as an empty result or nullopt instead of exceptions.
 * letters probes a to z in order; native_folder maps a drive path to a native path only when that
 * path is an existing directory; subfolders keeps only the folder entries of a listing.
 */
#include "platform/forms/DriveFolders.h"

#include "platform/error/Error.h"
#include "platform/files/DrivePath.h"
#include "platform/files/FileName.h"
#include "platform/files/Folders.h"

#include <filesystem>

namespace platform::forms::drive_folders {

namespace fs = std::filesystem;

std::vector<char> letters()
{
    std::vector<char> found;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        // The error_code overload makes a missing or unreadable folder count as absent instead of
        // throwing.
        std::error_code error;
        if (fs::is_directory(files::drive_folder(letter), error))
            found.push_back(letter);
    }
    return found;
}

std::optional<std::string> native_folder(std::string_view drive_path)
{
    // A name Windows refuses names no folder of a drive.
    if (!files::is_drive_path(drive_path) || !files::is_windows_path(drive_path))
        return std::nullopt;
    std::string folder = files::native_path(drive_path);
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return std::nullopt;
    return folder;
}

std::vector<std::string> subfolders(std::string_view drive_path)
{
    std::vector<std::string> names;
    // A platform::Error from the listing yields an empty list; other exceptions still propagate.
    try {
        for (const auto& entry : files::list_folder(drive_path))
            if (entry.is_folder)
                names.push_back(entry.name);
    } catch (const platform::Error&) {
    }
    return names;
}

}  // namespace platform::forms::drive_folders
