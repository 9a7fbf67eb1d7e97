/*
 * Maps drive paths onto folders under a root chosen from the environment, and finds path parts on
 * a case-sensitive file system as if case did not matter. native_path splits on either slash and
 * resolves "." and ".." for drive paths only. It then walks the parts from the drive folder, / or
 * the working folder, taking each name as find_entry spells it on disk until one is missing; later
 * parts keep the letters given.
 */
#include "platform/files/DrivePath.h"

#include "platform/text/AsciiCase.h"
#include "platform/text/Utf8.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform::files {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string home_folder()
{
    std::string home = environment("HOME");
    if (!home.empty())
        return home;
    // A HOME that is set but empty counts as unset, so the password entry is tried next.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return "/";
}

bool is_separator(char c)
{
    return c == '\\' || c == '/';
}

// The name of the entry of folder that matches name ignoring letter case: the
// exact name when it exists, else the first match in byte order, else empty.
std::string find_entry(const std::string& folder, const std::string& name)
{
    struct stat info {};
    // lstat, so an exact name that is a dangling symbolic link still counts as found.
    if (lstat((folder + "/" + name).c_str(), &info) == 0)
        return name;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return {};
    std::string best;
    while (const dirent* entry = readdir(dir)) {
        std::string candidate = entry->d_name;
        if (candidate == "." || candidate == "..")
            continue;
        // When several names differ only in case, the smallest in byte order wins, so the choice
        // does not depend on directory order.
        if (text::equal_ignoring_case(candidate, name) && (best.empty() || candidate < best))
            best = candidate;
    }
    closedir(dir);
    return best;
}

}  // namespace

std::string root_folder()
{
    std::string root = environment("TESSARY_ROOT");
    if (!root.empty())
        return root;
    std::string data = environment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored.
    if (!data.empty() && data.front() == '/')
        return data + "/tessary";
    return home_folder() + "/.local/share/tessary";
}

std::string drive_folder(char letter)
{
    std::string folder = root_folder();
    // A root that already ends in a slash, such as "/", gets no second one.
    if (folder.back() != '/')
        folder += '/';
    char drive = text::ascii_lower(letter);
    folder += drive;
    // The system drive is always there, as on the desktop the programs were written for.
    if (drive == 'c') {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
    }
    return folder;
}

bool is_drive_path(std::string_view path)
{
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

std::string native_path(std::string_view path)
{
    if (path.empty())
        return {};
    bool drive = is_drive_path(path);
    std::size_t pos = drive ? 2 : 0;
    std::vector<std::string> parts;
    while (pos < path.size()) {
        while (pos < path.size() && is_separator(path[pos]))
            ++pos;
        std::size_t end = pos;
        while (end < path.size() && !is_separator(path[end]))
            ++end;
        std::string part(path.substr(pos, end - pos));
        pos = end;
        if (part.empty())
            continue;
        if (drive && part == ".")
            continue;
        // "C:\a\..\..\b" keeps only b: the first ".." drops a, and the second has nothing to drop.
        if (drive && part == "..") {
            if (!parts.empty())
                parts.pop_back();
            continue;
        }
        parts.push_back(std::move(part));
    }

    std::string result;
    std::string folder;
    if (drive) {
        result = drive_folder(path[0]);
        folder = result;
    } else if (is_separator(path[0])) {
        folder = "/";
    } else {
        folder = ".";
    }
    bool looking = true;
    for (const std::string& part : parts) {
        // Once one part is not found, the parts below it cannot exist either, so lookups stop.
        std::string name = looking ? find_entry(folder, part) : std::string();
        if (name.empty()) {
            looking = false;
            name = part;
        }
        // A slash goes before each part when the result so far is non-empty or the path was
        // absolute. A relative "a\b" therefore gives "a/b", without a leading slash.
        if (!result.empty() || is_separator(path[0]))
            result += '/';
        result += name;
        folder = result;
    }
    // A path made only of slashes or backslashes, such as "\\", has no parts and gives "/".
    if (result.empty())
        result = is_separator(path[0]) ? "/" : ".";
    return result;
}

}  // namespace platform::files
