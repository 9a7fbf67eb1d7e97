#pragma once

#include <string>
#include <string_view>

// The names Windows refuses for files and folders: names holding a double quote,
// <, >, |, *, ?, a control character (0 to 31) or a colon other than the
// drive's; the device names (CON, PRN, AUX, NUL, COM0 to COM9, LPT0 to LPT9,
// CONIN$, CONOUT$), alone or with an extension (con.html, nul.tar.gz); and
// names ending in a dot or a blank ("." and ".." aside). The files layer refuses
// such paths as a Windows program saw them refused, so that no such name reaches
// a command line or a registry script and no file is made that Windows could
// not hold or would take for a device.
namespace platform::files {

// True when one file or folder name (no separators) is a name Windows can hold.
bool is_windows_name(std::string_view name);

// True when every name of path is one Windows can hold. Drive paths and paths
// relative to the current folder are Windows paths; absolute native paths
// ("/home/...") name Linux files and always pass.
bool is_windows_path(std::string_view path);

// The native path of path (native_path) once it passes is_windows_path; "Bad
// file name or number" when it does not.
std::string checked_native_path(std::string_view path);

}  // namespace platform::files
