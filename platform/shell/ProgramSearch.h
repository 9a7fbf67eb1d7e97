#pragma once

#include <string>
#include <string_view>

// Where the system finds the program a command text names. Programs on the
// emulated drive are our own Linux executables under the names the system gives
// them: "C:\Program files\Brenix HTML Editor\Tessary.exe" is the editor's Linux
// executable, copied there under that name, and the stand-in system programs lie
// in "C:\WINDOWS\system32" (notepad.exe, regedit.exe, cmd.exe...). Linux's own
// PATH is never searched.
namespace platform::shell {

inline constexpr std::string_view k_system_folder = "C:\\WINDOWS\\system32";
inline constexpr std::string_view k_windows_folder = "C:\\WINDOWS";

// The native path of the program file that name designates, empty when there is
// none. A name with a folder part (a drive path, "ext\vantrel32.exe", a native
// path) is taken relative to the current folder; a bare name is looked for in the
// current folder, then in C:\WINDOWS\system32, then in C:\WINDOWS. When the last
// component has no extension, ".exe", ".com", ".bat" and ".cmd" are tried after
// the name itself. Letter case is ignored.
std::string find_program(std::string_view name);

// True for ".bat" and ".cmd" files, which the command interpreter runs.
bool is_batch_file(std::string_view path);

} // namespace platform::shell
