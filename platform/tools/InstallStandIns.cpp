#include "platform/error/Error.h"
#include "platform/tools/StandIns.h"

#include <filesystem>
#include <iostream>

// install-stand-ins: puts the stand-in system programs built beside it onto the
// emulated drive C: of the run-time root (TESSARY_ROOT).
int main()
{
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    try {
        platform::tools::install_stand_ins(self.parent_path().string());
    } catch (const platform::Error& error) {
        std::cerr << "install-stand-ins: " << error.description() << "\n";
        return 1;
    }
    return 0;
}
