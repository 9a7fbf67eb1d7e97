#pragma once

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

namespace tessary_test {

// The user's locale for a test's length: LC_ALL, which the formats read first.
class UserLocale {
public:
    explicit UserLocale(const char* name)
    {
        if (const char* previous = std::getenv("LC_ALL"))
            m_previous = previous;
        ::setenv("LC_ALL", name, 1);
    }
    ~UserLocale()
    {
        if (m_previous)
            ::setenv("LC_ALL", m_previous->c_str(), 1);
        else
            ::unsetenv("LC_ALL");
    }
    UserLocale(const UserLocale&) = delete;
    UserLocale& operator=(const UserLocale&) = delete;

    // Whether the system has that locale (test.sh generates the ones tests use).
    static bool installed(const char* name)
    {
        locale_t locale = ::newlocale(LC_ALL_MASK, name, locale_t {});
        if (locale)
            ::freelocale(locale);
        return locale != locale_t {};
    }

private:
    std::optional<std::string> m_previous;
};

} // namespace tessary_test
