/*
 * Loads a server library and runs its registration or unregistration entry point, turning each
 * failure into an Error.
 */
#include "platform/com/SelfRegistration.h"

#include "platform/com/EntryPoints.h"
#include "platform/com/ObjectError.h"
#include "platform/system/Library.h"

#include <string>

namespace platform::com {

namespace {

void call_entry_point(std::string_view file, const char* entry_point)
{
    system::Library server = system::load_library_ex(file, 0);
    if (!server)
        throw object_error(error_number::dll_load, entry_point);
    // Both entry points are called through the same function type, since each takes no arguments
    // and returns an HResult.
    auto* function = reinterpret_cast<DllRegisterServerFunction*>(server.proc_address(entry_point));
    if (!function)
        throw object_error(error_number::dll_function_not_found, entry_point);
    HResult result = function();
    if (!succeeded(result))
        throw Error(result, entry_point, "The server's " + std::string(entry_point) + " failed");
}

}  // namespace

void register_server(std::string_view file)
{
    call_entry_point(file, dll_register_server);
}

void unregister_server(std::string_view file)
{
    call_entry_point(file, dll_unregister_server);
}

}  // namespace platform::com
