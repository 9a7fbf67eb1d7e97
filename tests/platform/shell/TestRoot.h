#pragma once

#include "platform/files/DrivePath.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TemporaryRoot.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

// Helpers of the tests of program starts and of the programs that make them.
namespace tessary_testing {

// The shared temporary root (tests/support/TemporaryRoot.h), with the native
// path of a drive path under it.
class TemporaryRoot : public tessary_test::TemporaryRoot {
public:
    TemporaryRoot()
        : tessary_test::TemporaryRoot("tessary-installer")
    {
    }
    std::filesystem::path native(std::string_view drive_path) const { return platform::files::native_path(drive_path); }
};

inline void write_native(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string read_native(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// What a started program writes into a named pipe at path, read until it
// closes the pipe: a test waits for a program it did not start itself this way,
// without a clock. The pipe is made when missing.
inline std::string read_pipe(const std::filesystem::path& path)
{
    if (!std::filesystem::exists(path))
        mkfifo(path.c_str(), 0600);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The lines of text, without their line ends.
inline std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace tessary_testing
