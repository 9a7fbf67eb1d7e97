#pragma once

#include "platform/error/Error.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Points TESSARY_ROOT at a fresh temporary folder, so each test starts with an
// empty class registry.
class ComFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessary-com-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        setenv("TESSARY_ROOT", m_root.c_str(), 1);
    }

    void TearDown() override
    {
        unsetenv("TESSARY_ROOT");
        std::filesystem::remove_all(m_root);
    }

    std::string m_root;
};

// The error that call throws; number 0 when it throws none.
template <typename Call>
platform::Error error_of(Call call)
{
    try {
        call();
    } catch (const platform::Error& error) {
        return error;
    }
    return platform::Error(0, "", "");
}
