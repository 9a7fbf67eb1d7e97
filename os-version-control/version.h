#pragma once

#include <string>

namespace velmora {

// The control class version: reports the running Windows version, platform,
// build and edition, and finds libraries that export a function. It keeps no
// state; every method asks the system afresh.
class version {
public:
    // "Major version", TAB, major, CR LF, "Minor version", TAB, minor, CR LF,
    // "Build", TAB, build, CR LF, "Platform ID", TAB, platform id.
    std::string Velmora() const;
    // The platform family by platform id.
    std::string WinType() const;
    // Major, a point, minor ("5.1").
    std::string WinVer() const;
    // The platform id as text.
    std::string Platform() const;
    // The build number as text.
    std::string Build() const;
    // The edition name by major version, platform id and minor version.
    std::string WinKind() const;
    // Whether library dll exports the function called name. Throws error
    // 0x80040001 (source "DLLExists") when dll cannot be loaded, and "Invalid
    // procedure call or argument" when dll is just the letters "dll".
    bool DLLExists(std::string dll, std::string name) const;
    // The names of the system folder's libraries that export name, each
    // followed by CR; never throws.
    std::string FindFunction(std::string name) const;
};

// The error number DLLExists raises: the first of the numbers objects define
// (0x80040000) plus 1.
inline constexpr int dll_not_found_error = static_cast<int>(0x80040001u);

}  // namespace velmora
