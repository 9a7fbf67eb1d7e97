/*
 * Tests the version control as a registered in-process server. SetUp self-registers
 * VELMORA_SERVER, and each test then creates the object by program name and reaches it through
 * name lookup, raw dispatch ids or the server's exported entry points. Version answers come from
 * the TESSARY_WINDOWS_VERSION variable, and library checks come from the DLLs a test installs, so
 * each test sets up its own inputs. error_of turns a thrown platform::Error into a value so that
 * numbers, sources and descriptions can be compared.
 */
#include "os-version-control/Identity.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/EntryPoints.h"
#include "platform/com/Object.h"
#include "platform/com/ObjectError.h"
#include "platform/com/SelfRegistration.h"
#include "tests/platform/system/SystemFixture.h"

#include <filesystem>

using platform::com::create_object;
using platform::com::Object;
using platform::com::Value;

namespace {

// The control registered through its own entry point, then created by name.
class DispatchTest : public SystemFixture {
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        platform::com::register_server(VELMORA_SERVER);
    }

    // The server's DllCanUnloadNow, through a load of its own.
    platform::com::HResult can_unload_now()
    {
        // The function is called while server is still in scope, so the library stays loaded for
        // the call.
        platform::system::Library server = platform::system::load_library_ex(VELMORA_SERVER, 0);
        auto* function = reinterpret_cast<platform::com::DllCanUnloadNowFunction*>(
            server.proc_address(platform::com::dll_can_unload_now));
        return function();
    }
};

// Returns the caught error, or an Error with number 0 when call throws nothing, so a missing throw
// fails the number check instead of ending the test.
template <typename Call>
platform::Error error_of(Call call)
{
    try {
        call();
    } catch (const platform::Error& error) {
        return error;
    }
    return platform::Error(0, "", "");
}

}  // namespace

TEST_F(DispatchTest, SelfRegistrationRecordsTheIdentity)
{
    auto entry = platform::com::find_class("os.version");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->clsid, "{E05F543A-5925-4696-B560-C0922D3013B0}");
    EXPECT_EQ(entry->type_library, "{08546B8D-BA7D-4232-80E5-9D8D79881AD9}");
    EXPECT_EQ(entry->version, "1.0");
    EXPECT_EQ(entry->server, std::filesystem::canonical(VELMORA_SERVER).string());
}

TEST_F(DispatchTest, NamesGiveTheInterfaceIds)
{
    Object os = create_object("OS.Version");
    // Ids run in declared order from 0x60030000, and the last two rows show that lookup ignores
    // case.
    const std::pair<const char*, std::int32_t> members[] = {
        { "Velmora", 0x60030000 },
        { "WinType", 0x60030001 },
        { "WinVer", 0x60030002 },
        { "Platform", 0x60030003 },
        { "Build", 0x60030004 },
        { "WinKind", 0x60030005 },
        { "DLLExists", 0x60030006 },
        { "FindFunction", 0x60030007 },
        { "winver", 0x60030002 },
        { "DLLEXISTS", 0x60030006 },
    };
    for (auto [name, id] : members)
        EXPECT_EQ(os.id_of_name(name), id) << name;
    // Only whole names match: a near name, a trailing space, an empty name and QueryInterface are
    // all refused.
    for (const char* name : { "Version", "WinVer ", "", "QueryInterface" })
        EXPECT_EQ(error_of([&] { os.id_of_name(name); }).number(), platform::com::error_number::member_not_found)
            << name;
}

TEST_F(DispatchTest, SetupsCallsByDispatchId)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        { "5.1.2600.2", "5.1", "Windows 2000 " },
        { "6.1.7601.2", "6.1", "unknown" },
        { "4.10.67766222.1", "4.10", "Windows 98" },
    };
    Object os = create_object("os.version");
    for (auto [setting, win_ver, win_kind] : cases) {
        // The same object is reused after each change of the variable, so the members read the
        // version at call time. 0x60030002 and 0x60030005 are the WinVer and WinKind ids from the
        // table above.
        setenv("TESSARY_WINDOWS_VERSION", setting, 1);
        EXPECT_EQ(os.invoke(0x60030002), Value(win_ver)) << setting;
        EXPECT_EQ(os.invoke(0x60030005), Value(win_kind)) << setting;
    }
}

TEST_F(DispatchTest, EveryMemberAnswersThroughDispatch)
{
    setenv("TESSARY_WINDOWS_VERSION", "4.0.1381.2", 1);
    install(TEST_KERNEL32, "kernel32.dll");
    install(TEST_USER32, "user32.dll");
    Object os = create_object("os.version");
    // The four fields come from the 4.0.1381.2 setting: major 4, minor 0, build 1381, platform 2.
    EXPECT_EQ(os.call("Velmora"), Value("Major version\t4\r\nMinor version\t0\r\nBuild\t1381\r\nPlatform ID\t2"));
    EXPECT_EQ(os.call("WinType"), Value("32bit Windows NT/2000"));
    EXPECT_EQ(os.call("WinVer"), Value("4.0"));
    EXPECT_EQ(os.call("Platform"), Value("2"));
    EXPECT_EQ(os.call("Build"), Value("1381"));
    EXPECT_EQ(os.call("WinKind"), Value("Windows NT 4.0"));
    EXPECT_EQ(os.call("DLLExists", { Value("kernel32.dll"), Value("GetVersionExA") }), Value(true));
    // The library name matches in any case, but the export is looked up only in that library, so
    // MessageBoxA is not found in kernel32.
    EXPECT_EQ(os.call("DLLExists", { Value("KERNEL32.DLL"), Value("MessageBoxA") }), Value(false));
    // Each library that exports the name is followed by a carriage return, and an empty argument
    // finds nothing.
    EXPECT_EQ(os.call("FindFunction", { Value("MessageBoxA") }), Value("user32.dll\r"));
    EXPECT_EQ(os.call("FindFunction", { Value() }), Value(""));
}

TEST_F(DispatchTest, MemberErrorsReachTheHost)
{
    Object os = create_object("os.version");
    platform::Error error = error_of([&] { os.call("DLLExists", { Value("missing.dll"), Value("GetVersionExA") }); });
    // Number, source and description match what the member raises when called directly, so the
    // error passes through dispatch intact.
    EXPECT_EQ(error.number(), -2147221503);
    EXPECT_EQ(error.source(), "DLLExists");
    EXPECT_EQ(error.description(), "Could not find dll \"missing\". It either doesn't exist or is a 16bit DLL.");

    EXPECT_EQ(error_of([&] {
        os.call("DLLExists", { Value("DLL"), Value("x") });
    }).number(),
        platform::error_number::invalid_call);
}

TEST_F(DispatchTest, CallsThatDoNotFitTheInterface)
{
    Object os = create_object("os.version");
    struct Case {
        std::int32_t id;
        std::vector<Value> args;
        int number;
    };
    // 0x60030008 is one past the last member and 0 is no member at all. The argument-count rows
    // show that members take exactly their listed arguments, and the last two rows pass an
    // argument of the wrong type.
    const Case cases[] = {
        { 0x60030008, {}, platform::com::error_number::member_not_found },
        { 0, {}, platform::com::error_number::member_not_found },
        { 0x60030002, { Value("extra") }, platform::com::error_number::wrong_argument_count },
        { 0x60030006, { Value("kernel32") }, platform::com::error_number::wrong_argument_count },
        { 0x60030007, {}, platform::com::error_number::wrong_argument_count },
        { 0x60030006, { Value(std::int32_t { 1 }), Value("x") }, platform::error_number::type_mismatch },
        { 0x60030007, { Value(true) }, platform::error_number::type_mismatch },
    };
    for (const Case& c : cases)
        EXPECT_EQ(error_of([&] { os.invoke(c.id, c.args); }).number(), c.number) << std::hex << c.id;
}

TEST_F(DispatchTest, ServerCanUnloadOnlyWhenNoObjectLives)
{
    // No object exists before the block, and its destructor runs at the closing brace, so the
    // server reports s_false only inside the block.
    EXPECT_EQ(can_unload_now(), platform::com::hresult::s_ok);
    {
        Object os = create_object("os.version");
        EXPECT_EQ(can_unload_now(), platform::com::hresult::s_false);
    }
    EXPECT_EQ(can_unload_now(), platform::com::hresult::s_ok);
}

TEST_F(DispatchTest, ServerHasOnlyItsOwnClass)
{
    platform::system::Library server = platform::system::load_library_ex(VELMORA_SERVER, 0);
    auto* get_class_object = reinterpret_cast<platform::com::DllGetClassObjectFunction*>(
        server.proc_address(platform::com::dll_get_class_object));
    ASSERT_NE(get_class_object, nullptr);
    platform::com::ClassFactory* factory = nullptr;
    EXPECT_EQ(get_class_object("{e05f543a-5925-4696-b560-c0922d3013b0}", &factory), platform::com::hresult::s_ok);
    EXPECT_NE(factory, nullptr);
    // An interface id is not a class id. factory still holds the pointer from the call above, so
    // the next check shows a failed call resets it to null.
    EXPECT_EQ(
        get_class_object(velmora::identity::iid_version, &factory), platform::com::hresult::class_e_classnotavailable);
    EXPECT_EQ(factory, nullptr);
}

TEST_F(DispatchTest, UnregisteredControlCannotBeCreated)
{
    // Unregistering makes creation by name fail even though the server file is still present, and
    // registering again restores it.
    platform::com::unregister_server(VELMORA_SERVER);
    EXPECT_EQ(
        error_of([] { create_object("os.version"); }).number(), platform::com::error_number::cannot_create_object);
    platform::com::register_server(VELMORA_SERVER);
    EXPECT_EQ(create_object("os.version").call("WinVer"), Value("5.1"));
}
