/*
 * Tests creating and calling objects of the echo class that TestServer.cpp exports, registered in
 * SetUp by running the server's own DllRegisterServer. create_object finds the program name in the
 * registry and builds an object from the named server. Object then maps names to ids and invokes
 * members, and a member that fails becomes a thrown platform::Error carrying the server's record.
 */
#include "platform/com/Object.h"

#include "platform/com/ClassRegistry.h"
#include "platform/com/EntryPoints.h"
#include "platform/com/ObjectError.h"
#include "platform/com/SelfRegistration.h"
#include "tests/platform/com/ComFixture.h"

#include <filesystem>

using platform::com::create_object;
using platform::com::Object;
using platform::com::Value;
namespace com_error = platform::com::error_number;

namespace {

class ObjectTest : public ComFixture {
protected:
    void SetUp() override
    {
        ComFixture::SetUp();
        platform::com::register_server(TEST_SERVER);
    }

    // The test server's DllCanUnloadNow, through a load of its own.
    platform::com::HResult can_unload_now()
    {
        platform::system::Library server = platform::system::load_library_ex(TEST_SERVER, 0);
        auto* function = reinterpret_cast<platform::com::DllCanUnloadNowFunction*>(
            server.proc_address(platform::com::dll_can_unload_now));
        return function();
    }
};

}  // namespace

TEST_F(ObjectTest, SelfRegistrationWritesTheClassWithItsServer)
{
    auto entry = platform::com::find_class("tessary.echo");
    ASSERT_TRUE(entry);
    // The server records the file it was loaded from, compared here with its canonical path.
    EXPECT_EQ(entry->server, std::filesystem::canonical(TEST_SERVER).string());
    EXPECT_EQ(entry->version, "2.5");

    platform::com::unregister_server(TEST_SERVER);
    EXPECT_FALSE(platform::com::find_class("tessary.echo"));
}

TEST_F(ObjectTest, CreatedByNameAndCalledById)
{
    Object echo = create_object("Tessary.Echo");
    EXPECT_EQ(echo.id_of_name("echo"), 1);
    // Id 1 returns its one argument unchanged for text, boolean, integer, double and empty values.
    for (const Value& value : { Value("text"), Value(true), Value(std::int32_t { -7 }), Value(2.5), Value() })
        EXPECT_EQ(echo.invoke(1, { value }), value);
    EXPECT_EQ(echo.call("Echo", { Value("by name") }), Value("by name"));
}

TEST_F(ObjectTest, FailingMemberThrowsItsErrorRecord)
{
    Object echo = create_object("tessary.echo");
    // The server's Fail member fills in number 1234, source and description, and the Error keeps
    // all three.
    platform::Error error = error_of([&] { echo.call("Fail"); });
    EXPECT_EQ(error.number(), 1234);
    EXPECT_EQ(error.source(), "Fail");
    EXPECT_EQ(error.description(), "It failed");
}

TEST_F(ObjectTest, UnknownMemberName)
{
    Object echo = create_object("tessary.echo");
    platform::Error error = error_of([&] { echo.id_of_name("Missing"); });
    EXPECT_EQ(error.number(), com_error::member_not_found);
    EXPECT_EQ(error.description(), "Object doesn't support this property or method");
}

TEST_F(ObjectTest, ServerCanUnloadOnlyWhenNoObjectLives)
{
    EXPECT_EQ(can_unload_now(), platform::com::hresult::s_ok);
    {
        Object first = create_object("tessary.echo");
        // The move leaves one live object and the later create makes two. Assigning second into
        // first must release the object first held, or the count would stay above zero after the
        // block.
        Object second = std::move(first);
        EXPECT_EQ(can_unload_now(), platform::com::hresult::s_false);
        first = create_object("tessary.echo");
        first = std::move(second);
        EXPECT_EQ(can_unload_now(), platform::com::hresult::s_false);
    }
    EXPECT_EQ(can_unload_now(), platform::com::hresult::s_ok);
}

TEST_F(ObjectTest, ClassesThatCannotBeCreated)
{
    platform::com::register_class({ "missing.server", "{1}", "", "", m_root + "/missing.so" });
    platform::com::register_class({ "no.entry.points", "{2}", "", "", FAILING_SERVER });
    platform::com::register_class({ "other.class", "{3}", "", "", TEST_SERVER });
    // Four routes to failure: no entry, no server file, a server without DllGetClassObject, and a
    // server whose DllGetClassObject refuses identifier {3}. All four give the same error.
    for (const char* name : { "not.registered", "missing.server", "no.entry.points", "other.class" }) {
        platform::Error error = error_of([&] { create_object(name); });
        EXPECT_EQ(error.number(), com_error::cannot_create_object) << name;
        EXPECT_EQ(error.description(), "ActiveX component can't create object") << name;
    }
}

TEST_F(ObjectTest, RegistrationFailures)
{
    struct Case {
        std::string file;
        int number;
    };
    const Case cases[] = {
        { m_root + "/missing.so", com_error::dll_load },
        { FAILING_SERVER, platform::com::hresult::selfreg_e_class },
    };
    for (const Case& c : cases)
        EXPECT_EQ(error_of([&] { platform::com::register_server(c.file); }).number(), c.number) << c.file;
    // FailingServer exports only DllRegisterServer, so there is no unregister entry point to call.
    EXPECT_EQ(error_of([&] { platform::com::unregister_server(FAILING_SERVER); }).number(),
        com_error::dll_function_not_found);
}
