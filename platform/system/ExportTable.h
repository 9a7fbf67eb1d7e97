#pragma once

#include <optional>
#include <set>
#include <string>

namespace platform::system {

// The names a shared library exports, read from its file without loading it,
// so none of its code runs.
class ExportTable {
public:
    // The table of the file at native path; nullopt when the file is missing
    // or is no shared library for this system (another format, another
    // machine, a program, a damaged file).
    static std::optional<ExportTable> read(const std::string& native);

    // Whether the library exports exactly name (letter case counts).
    bool contains(const std::string& name) const { return m_names.contains(name); }

private:
    std::set<std::string, std::less<>> m_names;
};

}  // namespace platform::system
