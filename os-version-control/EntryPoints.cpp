// The server's exported entry points: self-registration, the class factory and
// the unload test.

#include "os-version-control/Identity.h"
#include "os-version-control/_version.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/EntryPoints.h"
#include "platform/system/Library.h"
#include "platform/text/Utf8.h"

#include <new>

namespace {

using platform::com::HResult;
namespace hresult = platform::com::hresult;

// The one factory of the server; DllGetClassObject hands out its address, so hosts never own or
// delete it.
class VersionFactory final : public platform::com::ClassFactory {
public:
    // Nothrow new yields nullptr on a failed allocation, matching create_instance's contract.
    platform::com::Dispatch* create_instance() override { return new (std::nothrow) velmora::_version; }
};

VersionFactory s_factory;

}  // namespace

// C linkage keeps the names unmangled; default visibility exports them.
#define VELMORA_EXPORT extern "C" __attribute__((visibility("default")))

VELMORA_EXPORT HResult DllRegisterServer()
{
    try {
        // The path of the shared library that holds this very function, so the registry records
        // the file this server is loaded from.
        std::string file = platform::system::library_file_of(reinterpret_cast<const void*>(&DllRegisterServer));
        platform::com::register_class({ velmora::identity::prog_id, velmora::identity::clsid, velmora::identity::libid,
            velmora::identity::type_library_version, file });
        return hresult::s_ok;
    } catch (...) {
        // Any exception becomes SELFREG_E_CLASS, since none may cross the library boundary.
        return hresult::selfreg_e_class;
    }
}

VELMORA_EXPORT HResult DllUnregisterServer()
{
    try {
        platform::com::unregister_class(velmora::identity::clsid);
        return hresult::s_ok;
    } catch (...) {
        return hresult::selfreg_e_class;
    }
}

VELMORA_EXPORT HResult DllGetClassObject(const char* clsid, platform::com::ClassFactory** factory)
{
    // A missing out pointer gets E_FAIL; otherwise it is cleared before the identifier test so
    // every failure leaves it null.
    if (!factory)
        return hresult::e_fail;
    *factory = nullptr;
    if (!clsid || !platform::text::equal_ignoring_case(clsid, velmora::identity::clsid))
        return hresult::class_e_classnotavailable;
    *factory = &s_factory;
    return hresult::s_ok;
}

VELMORA_EXPORT HResult DllCanUnloadNow()
{
    // Unloading is allowed only when every object made has been released, as counted by _version.
    return velmora::_version::live_objects() == 0 ? hresult::s_ok : hresult::s_false;
}

// The entry points have the types hosts call them through.
static_assert(std::is_same_v<decltype(DllRegisterServer), platform::com::DllRegisterServerFunction>);
static_assert(std::is_same_v<decltype(DllUnregisterServer), platform::com::DllUnregisterServerFunction>);
static_assert(std::is_same_v<decltype(DllGetClassObject), platform::com::DllGetClassObjectFunction>);
static_assert(std::is_same_v<decltype(DllCanUnloadNow), platform::com::DllCanUnloadNowFunction>);
