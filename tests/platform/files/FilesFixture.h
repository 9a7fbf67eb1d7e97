#pragma once

#include "platform/error/Error.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// Points TESSARY_ROOT at a fresh temporary folder holding an empty drive C:.
class FilesFixture : public ::testing::Test {
protected:
    // A file under the drive folder of C:, relative path with slashes.
    std::string on_c(const std::string& relative) const { return m_root + "/c/" + relative; }

    static void make_file(const std::string& native, const std::string& bytes = "x")
    {
        std::ofstream(native, std::ios::binary) << bytes;
    }

    tessary_test::TemporaryRoot m_temporary_root { "tessary-files" };
    std::string m_root = m_temporary_root.path().string();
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
