#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace platform::forms {

// A property value as the script driver and the reflective interface of controls
// see it: empty, a Boolean, a number or a string.
class Value {
public:
    Value() = default;
    Value(bool b) : m_value(b) { }
    Value(int n) : m_value(static_cast<double>(n)) { }
    Value(long n) : m_value(static_cast<double>(n)) { }
    Value(double n) : m_value(n) { }
    Value(std::string s) : m_value(std::move(s)) { }
    Value(std::string_view s) : m_value(std::string(s)) { }
    Value(const char* s) : m_value(std::string(s)) { }

    bool is_empty() const { return std::holds_alternative<std::monostate>(m_value); }
    bool is_bool() const { return std::holds_alternative<bool>(m_value); }
    bool is_number() const { return std::holds_alternative<double>(m_value); }

    // The value as text: empty as "", Booleans as True and False, numbers in
    // decimal (whole numbers without a decimal point).
    std::string to_string() const;
    // Numbers as they are, Booleans as -1 and 0, empty as 0, strings holding a
    // decimal number (or True/False) as that number; any other string throws
    // platform::Error 13 "Type mismatch".
    double to_number() const;
    int to_int() const;
    // Non-zero numbers and the strings "True"/"-1" are true; empty is false.
    bool to_bool() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, bool, double, std::string> m_value;
};

}  // namespace platform::forms
