#pragma once

#include "platform/error/Error.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// Points TESSARY_ROOT at a fresh temporary folder holding an empty drive C:.
class FilesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessary-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        setenv("TESSARY_ROOT", m_root.c_str(), 1);
        std::filesystem::create_directory(m_root + "/c");
    }

    void TearDown() override
    {
        unsetenv("TESSARY_ROOT");
        std::filesystem::permissions(m_root, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        std::filesystem::remove_all(m_root);
    }

    // A file under the drive folder of C:, relative path with slashes.
    std::string on_c(const std::string& relative) const { return m_root + "/c/" + relative; }

    static void make_file(const std::string& native, const std::string& bytes = "x")
    {
        std::ofstream(native, std::ios::binary) << bytes;
    }

    std::string m_root;
};

// The error number that call fails with, 0 when it succeeds.
template <typename Call>
int error_of(Call call)
{
    try {
        call();
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.description(), platform::error_description(error.number()));
        return error.number();
    }
    return 0;
}
