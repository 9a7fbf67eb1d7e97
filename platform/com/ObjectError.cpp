/*
 * Maps the object and library error numbers to their standard descriptions.
 */
#include "platform/com/ObjectError.h"

namespace platform::com {

Error object_error(int number, std::string source)
{
    switch (number) {
    case error_number::dll_load: return Error(number, std::move(source), "Error in loading DLL");
    case error_number::cannot_create_object:
        return Error(number, std::move(source), "ActiveX component can't create object");
    case error_number::dll_function_not_found:
        return Error(number, std::move(source), "Specified DLL function not found");
    case error_number::member_not_found:
        return Error(number, std::move(source), "Object doesn't support this property or method");
    case error_number::wrong_argument_count:
        return Error(number, std::move(source), "Wrong number of arguments or invalid property assignment");
    // Any number not listed here is built with the two-argument Error constructor, which supplies
    // no description of its own here.
    default: return Error(number, std::move(source));
    }
}

}  // namespace platform::com
