/*
 * Checks each name of a drive or relative path against the Windows naming rules before native_path
 * converts it; is_windows_path splits on either separator and hands each name to is_held.
 */
#include "platform/files/FileName.h"

#include "platform/error/Error.h"
#include "platform/files/DrivePath.h"
#include "platform/files/FileError.h"
#include "platform/text/AsciiCase.h"

#include <algorithm>
#include <array>

namespace platform::files {

namespace {

bool is_refused(char c)
{
    // The cast keeps bytes 0x80 and up, as in UTF-8 letters, from counting as control characters
    // where char is signed.
    return static_cast<unsigned char>(c) < 0x20 || std::string_view("\"<>|*?:").find(c) != std::string_view::npos;
}

bool is_separator(char c)
{
    return c == '\\' || c == '/';
}

constexpr std::array<std::string_view, 6> k_devices { "CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$" };
// The numbers of the numbered devices (COM1, LPT3): a digit, or a superscript
// one, two or three.
constexpr std::array<std::string_view, 3> k_superscripts { "\u00b9", "\u00b2", "\u00b3" };

// Whether name names a device: its part before the first dot, less trailing
// blanks, is a device name in any letter case.
bool is_device(std::string_view name)
{
    std::string_view stem = name.substr(0, name.find('.'));
    // For an all-blank stem find_last_not_of gives npos, and npos + 1 wraps to 0, so "  .txt"
    // leaves an empty stem, which is no device.
    stem = stem.substr(0, stem.find_last_not_of(' ') + 1);
    for (std::string_view device : k_devices) {
        if (text::equal_ignoring_ascii_case(stem, device))
            return true;
    }
    // Numbered devices are three letters plus a number, so "COM1" needs four bytes; "COM¹" has
    // five, the superscript being two bytes of UTF-8.
    if (stem.size() < 4)
        return false;
    std::string_view port = stem.substr(0, 3);
    std::string_view number = stem.substr(3);
    bool numbered = (number.size() == 1 && number[0] >= '0' && number[0] <= '9')
        || std::find(k_superscripts.begin(), k_superscripts.end(), number) != k_superscripts.end();
    return numbered && (text::equal_ignoring_ascii_case(port, "COM") || text::equal_ignoring_ascii_case(port, "LPT"));
}

// One name of a path, separators aside.
bool is_held(std::string_view name)
{
    if (name == "." || name == "..")
        return true;
    for (char c : name) {
        if (is_refused(c))
            return false;
    }
    if (!name.empty() && (name.back() == '.' || name.back() == ' '))
        return false;
    return !is_device(name);
}

}  // namespace

bool is_windows_name(std::string_view name)
{
    if (std::any_of(name.begin(), name.end(), is_separator))
        return false;
    return is_held(name);
}

bool is_windows_path(std::string_view path)
{
    if (!path.empty() && path.front() == '/')
        return true;
    // The drive prefix such as "C:" holds the one colon allowed, so it is cut before the names are
    // checked.
    if (is_drive_path(path))
        path.remove_prefix(2);
    while (!path.empty()) {
        std::size_t end = 0;
        while (end < path.size() && !is_separator(path[end]))
            ++end;
        if (!is_held(path.substr(0, end)))
            return false;
        // Steps past the separator as well; two separators in a row give an empty name, which
        // is_held accepts.
        path.remove_prefix(end < path.size() ? end + 1 : end);
    }
    return true;
}

std::string checked_native_path(std::string_view path)
{
    if (!is_windows_path(path))
        throw_file_error(error_number::bad_file_name);
    return native_path(path);
}

}  // namespace platform::files
