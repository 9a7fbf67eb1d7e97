#pragma once

#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// Points TESSARY_ROOT at a fresh temporary folder holding drive C: with an
// empty system folder C:\WINDOWS\system32, and clears the version setting.
// The test libraries built beside the tests are copied in under the names
// their tests give them.
class SystemFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        unsetenv("TESSARY_WINDOWS_VERSION");
        std::filesystem::create_directories(system_folder());
    }

    void TearDown() override { unsetenv("TESSARY_WINDOWS_VERSION"); }

    std::string system_folder() const { return m_root + "/c/WINDOWS/system32"; }

    // Copies library into the system folder as name; returns its native path.
    std::string install(const std::string& library, const std::string& name) const
    {
        std::string path = system_folder() + "/" + name;
        std::filesystem::copy_file(library, path, std::filesystem::copy_options::overwrite_existing);
        return path;
    }

    static void make_file(const std::string& native, const std::string& bytes = "not a library")
    {
        std::ofstream(native, std::ios::binary) << bytes;
    }

    tessary_test::TemporaryRoot m_temporary_root { "tessary-system" };
    std::string m_root = m_temporary_root.path().string();
};
