#include "platform/tools/StandIns.h"

#include "platform/error/Error.h"
#include "platform/files/FileOperations.h"
#include "platform/files/Folders.h"

namespace platform::tools {

const std::vector<std::string_view>& system_folders()
{
    static const std::vector<std::string_view> folders {
        "C:\\WINDOWS",
        "C:\\WINDOWS\\system32",
        "C:\\WINDOWS\\system32\\dllcache",
        "C:\\Program files",
        "C:\\Documents and Settings",
        "C:\\Documents and Settings\\All Users",
        "C:\\Documents and Settings\\All Users\\Start Menu",
        "C:\\Documents and Settings\\All Users\\Start Menu\\Programs",
    };
    return folders;
}

const std::vector<StandIn>& stand_ins()
{
    static const std::vector<StandIn> table {
        { "notepad", { "C:\\WINDOWS\\system32\\notepad.exe", "C:\\WINDOWS\\notepad.exe" } },
        { "regedit",
            { "C:\\WINDOWS\\system32\\regedit.exe", "C:\\WINDOWS\\system32\\dllcache\\regedit.exe",
                "C:\\WINDOWS\\regedit.exe" } },
        { "cmd", { "C:\\WINDOWS\\system32\\cmd.exe" } },
        { "regsvr32", { "C:\\WINDOWS\\system32\\regsvr32.exe" } },
        { "msiexec", { "C:\\WINDOWS\\system32\\msiexec.exe" } },
        { "kernel32.dll", { "C:\\WINDOWS\\system32\\kernel32.dll" } },
    };
    return table;
}

void install_stand_ins(std::string_view built_folder)
{
    for (std::string_view folder : system_folders()) {
        try {
            files::make_folder(folder);
        } catch (const Error& error) {
            // A path_file_access error is taken to mean the folder is already there; any other
            // error ends the install.
            if (error.number() != error_number::path_file_access)
                throw; // anything but an existing folder
        }
    }
    for (const StandIn& stand_in : stand_ins()) {
        // E.g. built_folder /opt/bin and regedit give /opt/bin/regedit, which is copied to three
        // paths; the folders are made first so each target's folder exists.
        std::string built = std::string(built_folder) + "/" + std::string(stand_in.executable);
        for (std::string_view target : stand_in.installed_as)
            files::copy_file(built, target);
    }
}

} // namespace platform::tools
