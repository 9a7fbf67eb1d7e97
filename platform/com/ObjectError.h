#pragma once

#include "platform/error/Error.h"

// The failures of creating objects, loading servers and calling members, with
// the numbers and descriptions programs saw for them.
namespace platform::com {

namespace error_number {
inline constexpr int dll_load = 48;                  // "Error in loading DLL"
inline constexpr int cannot_create_object = 429;     // "ActiveX component can't create object"
inline constexpr int dll_function_not_found = 453;   // "Specified DLL function not found"
inline constexpr int member_not_found = 438;         // "Object doesn't support this property or method"
inline constexpr int wrong_argument_count = 450;     // "Wrong number of arguments or invalid property assignment"
}  // namespace error_number

// The error for number with its standard description; numbers the platform
// knows (platform::error_number) get theirs from platform::error_description.
Error object_error(int number, std::string source);

}  // namespace platform::com
