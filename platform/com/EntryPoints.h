#pragma once

#include "platform/com/Dispatch.h"
#include "platform/com/HResult.h"

// The four functions every in-process server exports under these C names.
namespace platform::com {

extern "C" {
// Writes the server's classes into the class registry.
using DllRegisterServerFunction = HResult();
// Removes them again.
using DllUnregisterServerFunction = HResult();
// The factory of the class with identifier clsid ("{...}", letter case
// ignored); class_e_classnotavailable when the server has no such class.
using DllGetClassObjectFunction = HResult(const char* clsid, ClassFactory** factory);
// s_ok when no object of the server is alive, else s_false.
using DllCanUnloadNowFunction = HResult();
}

inline constexpr const char* dll_register_server = "DllRegisterServer";
inline constexpr const char* dll_unregister_server = "DllUnregisterServer";
inline constexpr const char* dll_get_class_object = "DllGetClassObject";
inline constexpr const char* dll_can_unload_now = "DllCanUnloadNow";

}  // namespace platform::com
