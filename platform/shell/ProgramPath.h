#pragma once

#include <string>
#include <string_view>

// Where the running program lies, as programs see it.
namespace platform::shell {

// The drive path of a native path under a drive folder of the run-time root
// ("/root/c/Program files/x.exe" gives "C:\Program files\x.exe"); any other
// native path comes back as it is.
std::string drive_path_of(std::string_view native);

// The folder that holds the running program's file, without a separator at the
// end (a drive root keeps its backslash: "C:\"): "C:\Program files\Brenix HTML
// Editor" for a program on the emulated drive C:, a native folder otherwise.
std::string program_folder();

} // namespace platform::shell
