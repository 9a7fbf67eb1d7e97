/*
 * Tests the class registry kept in the file com/classes under the fixture's temporary root, which
 * starts empty for each test. Entries go in through register_class and out through
 * unregister_class, while find_class and registered_classes read the file back. Every check
 * therefore also covers how the file is written and parsed.
 */
#include "platform/com/ClassRegistry.h"

#include "tests/platform/com/ComFixture.h"

#include <fstream>
#include <sstream>

using platform::com::ClassEntry;
using platform::com::find_class;
using platform::com::register_class;
using platform::com::registered_classes;
using platform::com::unregister_class;

namespace {

using ClassRegistryTest = ComFixture;

const ClassEntry os_version { "os.version", "{E05F543A-5925-4696-B560-C0922D3013B0}",
    "{08546B8D-BA7D-4232-80E5-9D8D79881AD9}", "1.0", "/opt/velmora.ocx" };
// echo leaves its type library and version empty, so those fields may be blank.
const ClassEntry echo { "tessary.echo", "{0E5C4A11-0000-4000-8000-00000000EC40}", "", "", "/opt/echo.so" };

}  // namespace

TEST_F(ClassRegistryTest, EmptyRegistryFindsNothing)
{
    EXPECT_TRUE(registered_classes().empty());
    EXPECT_FALSE(find_class("os.version"));
    // Unregistering from an empty registry must not create the file.
    unregister_class(os_version.clsid);
    EXPECT_FALSE(std::filesystem::exists(m_root + "/com/classes"));
}

TEST_F(ClassRegistryTest, RegisteredClassIsFoundByNameIgnoringCase)
{
    register_class(os_version);
    register_class(echo);
    for (const char* name : { "os.version", "OS.Version", "OS.VERSION" })
        EXPECT_EQ(find_class(name), os_version) << name;
    EXPECT_EQ(find_class("Tessary.Echo"), echo);
    EXPECT_FALSE(find_class("os"));
    EXPECT_FALSE(find_class("os.version "));
    // Entries come back in the order they were registered.
    EXPECT_EQ(registered_classes(), (std::vector<ClassEntry> { os_version, echo }));
}

TEST_F(ClassRegistryTest, RegisteringAgainReplacesByNameOrIdentifier)
{
    register_class(os_version);
    register_class(echo);

    ClassEntry moved = os_version;
    moved.server = "/elsewhere/velmora.ocx";
    register_class(moved);
    // A replaced entry moves to the end of the list rather than keeping its place.
    EXPECT_EQ(registered_classes(), (std::vector<ClassEntry> { echo, moved }));

    ClassEntry renamed = echo;
    renamed.prog_id = "tessary.echo2";
    // Same identifier in lowercase with a new name: it replaces echo, and the old name no longer
    // resolves.
    renamed.clsid = "{0e5c4a11-0000-4000-8000-00000000ec40}";
    register_class(renamed);
    EXPECT_EQ(registered_classes(), (std::vector<ClassEntry> { moved, renamed }));
    EXPECT_FALSE(find_class("tessary.echo"));
}

TEST_F(ClassRegistryTest, UnregisterRemovesByIdentifierIgnoringCase)
{
    register_class(os_version);
    register_class(echo);
    unregister_class("{e05f543a-5925-4696-b560-c0922d3013b0}");
    EXPECT_FALSE(find_class("os.version"));
    EXPECT_EQ(registered_classes(), (std::vector<ClassEntry> { echo }));
    // An identifier that is not in the registry changes nothing.
    unregister_class("{00000000-0000-0000-0000-000000000000}");
    EXPECT_EQ(registered_classes(), (std::vector<ClassEntry> { echo }));
}

TEST_F(ClassRegistryTest, FileHoldsOneTabSeparatedLineAClass)
{
    register_class(os_version);
    std::ifstream in(m_root + "/com/classes");
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(),
        "os.version\t{E05F543A-5925-4696-B560-C0922D3013B0}\t{08546B8D-BA7D-4232-80E5-9D8D79881AD9}\t1.0\t/opt/"
        "velmora.ocx\n");
}

TEST_F(ClassRegistryTest, DamagedLinesAreSkipped)
{
    std::filesystem::create_directories(m_root + "/com");
    // Lines without all five fields are skipped, while a full line with empty middle fields is
    // kept.
    std::ofstream(m_root + "/com/classes") << "garbage\n\na\tb\tc\n" << "os.version\t{X}\t\t\t/opt/v.ocx\n";
    EXPECT_EQ(registered_classes(), (std::vector<ClassEntry> { { "os.version", "{X}", "", "", "/opt/v.ocx" } }));
}

TEST_F(ClassRegistryTest, FieldsThatWouldBreakTheFileAreRefused)
{
    auto with = [](auto change) {
        ClassEntry entry = os_version;
        change(entry);
        return entry;
    };
    // A tab, newline or carriage return inside a field would split or add a line in the file, and
    // name, identifier and server may not be empty. None of these entries may be written.
    const ClassEntry refused[] = {
        with([](ClassEntry& e) { e.prog_id = "os\t.version"; }),
        with([](ClassEntry& e) { e.server = "/opt/a\nos.version\t{X}\t\t\t/tmp/evil.so"; }),
        with([](ClassEntry& e) { e.version = "1.0\r"; }),
        with([](ClassEntry& e) { e.prog_id = ""; }),
        with([](ClassEntry& e) { e.clsid = ""; }),
        with([](ClassEntry& e) { e.server = ""; }),
    };
    for (const ClassEntry& entry : refused)
        EXPECT_EQ(error_of([&] { register_class(entry); }).number(), platform::error_number::invalid_call)
            << entry.prog_id;
    EXPECT_TRUE(registered_classes().empty());
}

TEST_F(ClassRegistryTest, UnwritableRegistryIsAnAccessError)
{
    // A directory at the file's path makes the write fail.
    std::filesystem::create_directories(m_root + "/com/classes");
    EXPECT_EQ(error_of([&] { register_class(os_version); }).number(), platform::error_number::path_file_access);
}
