/*
 * Resolves a program name to a native file path. A name with a folder part is checked as given. A
 * bare name is checked in the current folder, then in the system folder, then in the Windows
 * folder. At each place the name itself is tried first; when its last component has no point, the
 * four extensions are then tried in order.
 */
#include "platform/shell/ProgramSearch.h"

#include "platform/files/DrivePath.h"
#include "platform/text/Utf8.h"

#include <array>
#include <filesystem>

namespace platform::shell {

namespace {

constexpr std::array<std::string_view, 4> k_extensions { ".exe", ".com", ".bat", ".cmd" };

bool has_folder_part(std::string_view name)
{
    // Either slash, or a drive path such as "C:x", counts as a folder part.
    return name.find_first_of("\\/") != std::string_view::npos || files::is_drive_path(name);
}

bool has_extension(std::string_view name)
{
    // ':' also ends the folder part, so in "C:notepad" the file part is "notepad".
    std::size_t last = name.find_last_of("\\/:");
    std::string_view file = last == std::string_view::npos ? name : name.substr(last + 1);
    return file.find('.') != std::string_view::npos;
}

// The native path of candidate when it names a plain file.
std::string existing(std::string_view candidate)
{
    std::filesystem::path native = files::native_path(candidate);
    std::error_code error;
    if (!std::filesystem::is_regular_file(native, error))
        return {};
    // The result is absolute against the current folder at the time of the call, and normalised.
    return std::filesystem::absolute(native, error).lexically_normal().string();
}

std::string with_extensions(std::string_view candidate)
{
    if (std::string found = existing(candidate); !found.empty())
        return found;
    // A missing name that already has a point gets no extension tried: "x.txt" never leads to
    // "x.txt.exe".
    if (has_extension(candidate))
        return {};
    for (std::string_view extension : k_extensions) {
        if (std::string found = existing(std::string(candidate) + std::string(extension)); !found.empty())
            return found;
    }
    return {};
}

} // namespace

std::string find_program(std::string_view name)
{
    if (name.empty())
        return {};
    if (has_folder_part(name))
        return with_extensions(name);
    // "notepad" tries ".\notepad", then ".\notepad.exe" through ".\notepad.cmd", then the same
    // names under the system folder, then under the Windows folder.
    for (std::string_view folder : { std::string_view("."), k_system_folder, k_windows_folder }) {
        if (std::string found = with_extensions(std::string(folder) + "\\" + std::string(name)); !found.empty())
            return found;
    }
    return {};
}

bool is_batch_file(std::string_view path)
{
    // The comparison is on folded case, so "RUN.BAT" counts as a batch file.
    std::string folded = text::fold_case(path);
    return folded.ends_with(".bat") || folded.ends_with(".cmd");
}

} // namespace platform::shell
