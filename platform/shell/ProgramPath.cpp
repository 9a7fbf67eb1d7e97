/*
 * Maps native paths back to drive paths. Both the path and the run-time root are resolved, and the
 * path is made relative to the root. If the first component below the root is a single letter,
 * that letter becomes the drive, uppercased with ":\" after it, and the remaining components
 * follow, joined by backslashes. program_folder applies this to the folder of /proc/self/exe.
 */
#include "platform/shell/ProgramPath.h"

#include "platform/files/DrivePath.h"
#include "platform/text/AsciiCase.h"

#include <cctype>
#include <filesystem>

namespace platform::shell {

std::string drive_path_of(std::string_view native)
{
    // Both resolved, so that a root reached through a symbolic link still matches.
    std::error_code error;
    std::filesystem::path path = std::filesystem::weakly_canonical(std::filesystem::path(native), error);
    std::filesystem::path root = std::filesystem::weakly_canonical(std::filesystem::path(files::root_folder()), error);
    std::filesystem::path relative = path.lexically_relative(root);
    auto part = relative.begin();
    // A path outside the root starts with "..", two characters, so it comes back unchanged;
    // "c/x.exe" passes and gives "C:\x.exe".
    if (relative.empty() || part == relative.end() || part->string().size() != 1 || !std::isalpha(part->string()[0]))
        return std::string(native);
    std::string drive(1, text::ascii_upper(part->string()[0]));
    drive += ":\\";
    bool first = true;
    for (++part; part != relative.end(); ++part) {
        // Empty components, from a trailing separator, and "." are skipped, so no doubled
        // backslash appears.
        if (part->empty() || *part == ".")
            continue;
        if (!first)
            drive += '\\';
        drive += part->string();
        first = false;
    }
    return drive;
}

std::string program_folder()
{
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    std::string folder = drive_path_of(program.parent_path().string());
    // A drive root "C:\" has size 3 and keeps its backslash.
    if (folder.size() > 3 && folder.back() == '\\')
        folder.pop_back();
    return folder;
}

} // namespace platform::shell
