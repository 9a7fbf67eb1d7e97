// An in-process server whose registration always fails.

#include "platform/com/HResult.h"

extern "C" __attribute__((visibility("default"))) platform::com::HResult DllRegisterServer()
{
    return platform::com::hresult::selfreg_e_class;
}
