// A small in-process server for tests: class "tessary.echo" with two members,
// Echo (gives its argument back) and Fail (always fails).

#include "platform/com/ClassRegistry.h"
#include "platform/com/EntryPoints.h"
#include "platform/system/Library.h"
#include "platform/text/Utf8.h"

#include <atomic>

namespace {

using namespace platform::com;

constexpr const char* echo_clsid = "{0E5C4A11-0000-4000-8000-00000000EC40}";
// Counts live Echo objects: the constructor adds one and release takes one away, and
// DllCanUnloadNow answers s_ok only at zero.
std::atomic<int> s_live { 0 };

class Echo final : public Dispatch {
public:
    Echo() { ++s_live; }

    DispId id_of_name(std::string_view name) const override
    {
        if (platform::text::equal_ignoring_case(name, "Echo"))
            return 1;
        if (platform::text::equal_ignoring_case(name, "Fail"))
            return 2;
        return dispid_unknown;
    }

    bool invoke(DispId id, std::span<const Value> args, Value& result, Exception& error) override
    {
        if (id == 1 && args.size() == 1) {
            result = args[0];
            return true;
        }
        // Id 2 always fails with its own record. Any other id, or id 1 with other than one
        // argument, gives the 438 record.
        error = id == 2 ? Exception { 1234, "Fail", "It failed" } : Exception { 438, "echo", "No such member" };
        return false;
    }

    void release() override
    {
        --s_live;
        delete this;
    }

private:
    // A private destructor leaves release as the only way to delete an Echo, so the count is
    // always updated.
    ~Echo() = default;
};

class EchoFactory final : public ClassFactory {
public:
    Dispatch* create_instance() override { return new Echo; }
};

EchoFactory s_factory;

}  // namespace

#define TEST_EXPORT extern "C" __attribute__((visibility("default")))

TEST_EXPORT HResult DllRegisterServer()
{
    try {
        register_class({ "tessary.echo", echo_clsid, "{0E5C4A11-0000-4000-8000-0000000011B0}", "2.5",
            platform::system::library_file_of(reinterpret_cast<const void*>(&DllRegisterServer)) });
        return hresult::s_ok;
    } catch (...) {
        return hresult::selfreg_e_class;
    }
}

TEST_EXPORT HResult DllUnregisterServer()
{
    unregister_class(echo_clsid);
    return hresult::s_ok;
}

TEST_EXPORT HResult DllGetClassObject(const char* clsid, ClassFactory** factory)
{
    *factory = platform::text::equal_ignoring_case(clsid, echo_clsid) ? &s_factory : nullptr;
    return *factory ? hresult::s_ok : hresult::class_e_classnotavailable;
}

TEST_EXPORT HResult DllCanUnloadNow()
{
    return s_live == 0 ? hresult::s_ok : hresult::s_false;
}
