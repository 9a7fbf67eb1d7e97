#pragma once

#include "platform/error/Error.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Points TESSARY_ROOT at a fresh temporary folder, so each test starts with an
// empty class registry.
class ComFixture : public ::testing::Test {
protected:
    tessary_test::TemporaryRoot m_temporary_root { "tessary-com" };
    std::string m_root = m_temporary_root.path().string();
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
