#pragma once

#include <string_view>

// Registering and unregistering an in-process server through its own entry
// points, as the control registration tool does.
namespace platform::com {

// Loads the library file (a drive or native path) and calls its
// DllRegisterServer. Error 48 "Error in loading DLL" when it cannot be
// loaded, 453 "Specified DLL function not found" when it does not export the
// entry point, and the entry point's own failure code as the error number when
// it fails.
void register_server(std::string_view file);

// The same with DllUnregisterServer.
void unregister_server(std::string_view file);

}  // namespace platform::com
