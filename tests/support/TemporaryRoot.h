#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace tessary_test {

// A fresh run-time root for a test: a new temporary folder (its name starts with
// prefix) that TESSARY_ROOT points at while the root lives, with drive C as its
// folder c/. At its end the variable is unset and the folder goes with all it
// holds, read-only entries included.
class TemporaryRoot {
public:
    explicit TemporaryRoot(std::string_view prefix = "tessary-test")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder " + pattern);
        m_path = pattern;
        std::filesystem::create_directories(m_path / "c");
        setenv("TESSARY_ROOT", m_path.c_str(), 1);
    }
    ~TemporaryRoot()
    {
        unsetenv("TESSARY_ROOT");
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryRoot(const TemporaryRoot&) = delete;
    TemporaryRoot& operator=(const TemporaryRoot&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace tessary_test
