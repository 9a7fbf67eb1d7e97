/*
 * Lists the plain files of the system folder, pairing each name with its path, built by appending
 * the name to system_folder. Also gives a file name's extension.
 */
#include "platform/system/SystemFolder.h"

#include "platform/files/Folders.h"

namespace platform::system {

std::vector<SystemFile> system_folder_files()
{
    std::vector<SystemFile> result;
    for (const files::FolderEntry& entry : files::list_folder(system_folder)) {
        // Subfolders are left out.
        if (!entry.is_folder)
            result.push_back({ entry.name, std::string(system_folder) + entry.name });
    }
    return result;
}

std::string extension_name(std::string_view file_name)
{
    // The last point decides: "a.tar.gz" gives "gz", while "readme" and a name ending in a point
    // give an empty string.
    std::size_t point = file_name.rfind('.');
    if (point == std::string_view::npos)
        return {};
    return std::string(file_name.substr(point + 1));
}

}  // namespace platform::system
