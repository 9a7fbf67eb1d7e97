#include "platform/registry/Registry.h"

#include "platform/error/Error.h"
#include "platform/registry/RegistryScript.h"
#include "platform/registry/RegistryStore.h"
#include "tests/platform/shell/TestRoot.h"

#include <gtest/gtest.h>

namespace platform::registry {
namespace {

TEST(Registry, KeysIgnoreLetterCaseAndKeepTheirFirstSpelling)
{
    Registry registry;
    registry.set_value("HKEY_CURRENT_USER\\Software\\Brenix", "Folder", RegistryValue::text("C:\\x"));
    registry.set_value("hkcu\\SOFTWARE\\brenix", "FOLDER", RegistryValue::text("C:\\y"));
    EXPECT_TRUE(registry.key_exists("HKEY_CURRENT_USER\\software"));
    EXPECT_EQ(registry.subkey_names("HKCU"), std::vector<std::string> { "Software" });
    EXPECT_EQ(registry.value_names("HKCU\\Software\\Brenix"), std::vector<std::string> { "Folder" });
    EXPECT_EQ(registry.value("HKCU\\Software\\Brenix", "folder")->data, "C:\\y");
}

TEST(Registry, ClassesRootIsTheMachineClassesKey)
{
    Registry registry;
    registry.set_value("HKEY_CLASSES_ROOT\\.html", "", RegistryValue::text("Tessary.Document"));
    EXPECT_EQ(registry.value("HKLM\\SOFTWARE\\Classes\\.html", "")->data, "Tessary.Document");
    EXPECT_TRUE(registry.key_exists("HKCR\\.HTML"));
}

TEST(Registry, DeletingAKeyTakesEverythingBelowIt)
{
    Registry registry;
    registry.create_key("HKCU\\A\\B\\C");
    registry.set_value("HKCU\\A\\B", "v", RegistryValue::number(7));
    EXPECT_TRUE(registry.delete_key("HKCU\\a\\b"));
    EXPECT_FALSE(registry.key_exists("HKCU\\A\\B\\C"));
    EXPECT_TRUE(registry.key_exists("HKCU\\A"));
    EXPECT_FALSE(registry.delete_key("HKCU\\A\\B"));
    EXPECT_FALSE(registry.delete_key("HKCU")); // a root key stays
}

TEST(Registry, AnUnknownRootKeyIsRefused)
{
    Registry registry;
    for (std::string_view path : { "HKEY_NOWHERE\\x", "", "\\" }) {
        try {
            registry.create_key(path);
            ADD_FAILURE() << path;
        } catch (const Error& error) {
            EXPECT_EQ(error.number(), error_number::invalid_call) << path;
        }
    }
}

struct ImportCase {
    std::string name;
    std::string lines; // after the header and a key line for HKCU\T
    std::string value_name;
    std::optional<RegistryValue> expected;
};

std::ostream& operator<<(std::ostream& out, const ImportCase& test)
{
    return out << test.name;
}

class Import : public ::testing::TestWithParam<ImportCase> { };

TEST_P(Import, GivesTheValue)
{
    for (std::string header : { "REGEDIT4", "Windows Registry Editor Version 5.00" }) {
        Registry registry;
        registry.set_value("HKCU\\T", "old", RegistryValue::text("kept unless deleted"));
        import_registry_script(registry, header + "\r\n\r\n[HKEY_CURRENT_USER\\T]\r\n" + GetParam().lines);
        EXPECT_EQ(registry.value("HKCU\\T", GetParam().value_name), GetParam().expected) << header;
    }
}

INSTANTIATE_TEST_SUITE_P(Values, Import,
    ::testing::Values(ImportCase { "string", "\"Name\"=\"plain text\"\r\n", "name", RegistryValue::text("plain text") },
        ImportCase { "escapes", "@=\"\\\"C:\\\\Program files\\\\Tessary.exe\\\" \\\"%l\\\"\"\r\n", "",
            RegistryValue::text("\"C:\\Program files\\Tessary.exe\" \"%l\"") },
        ImportCase { "default", "@=\"Tessary.Document\"", "", RegistryValue::text("Tessary.Document") },
        ImportCase { "dword", "\"n\"=dword:0000001f\r\n", "n", RegistryValue::number(31) },
        ImportCase { "short dword", "\"n\"=DWORD:ff\r\n", "n", RegistryValue::number(255) },
        ImportCase { "binary", "\"b\"=hex:01,ff,0a\r\n", "b", RegistryValue { value_type::binary, "\x01\xff\x0a" } },
        ImportCase { "continued binary", "\"b\"=hex:01,02,\\\r\n  03,04\r\n", "b",
            RegistryValue { value_type::binary, "\x01\x02\x03\x04" } },
        ImportCase { "typed hex", "\"q\"=hex(b):01,00,00,00,00,00,00,00\r\n", "q",
            RegistryValue { value_type::qword, std::string("\x01\0\0\0\0\0\0\0", 8) } },
        ImportCase { "blanks around =", "\"s\" = \"x\"\r\n", "s", RegistryValue::text("x") },
        ImportCase { "delete value", "\"old\"=-\r\n", "old", std::nullopt },
        ImportCase { "comment", "; \"c\"=\"no\"\r\n", "c", std::nullopt },
        ImportCase { "unclosed string", "\"s\"=\"open\r\n", "s", std::nullopt },
        ImportCase { "bad dword", "\"n\"=dword:xyz\r\n", "n", std::nullopt },
        ImportCase { "bad hex", "\"b\"=hex:1,2g\r\n", "b", std::nullopt },
        ImportCase { "unknown data", "\"u\"=word:1\r\n", "u", std::nullopt },
        ImportCase { "key reopened",
            "[HKEY_CURRENT_USER\\U]\r\n\"x\"=\"1\"\r\n[HKEY_CURRENT_USER\\T]\r\n\"x\"=\"2\"\r\n", "x",
            RegistryValue::text("2") },
        ImportCase { "after an unknown root", "[HKEY_NOWHERE\\T]\r\n\"lost\"=\"1\"\r\n", "lost", std::nullopt }),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(Import, StringsOfTypedHexFollowTheScriptVersion)
{
    Registry v5;
    import_registry_script(v5,
        "Windows Registry Editor Version 5.00\n[HKCU\\T]\n\"e\"=hex(2):25,00,41,00,25,00,00,00\n"
        "\"m\"=hex(7):61,00,00,00,62,00,00,00,00,00\n");
    EXPECT_EQ(v5.value("HKCU\\T", "e"), (RegistryValue { value_type::expand_string, "%A%" }));
    EXPECT_EQ(v5.value("HKCU\\T", "m"), (RegistryValue { value_type::multi_string, std::string("a\0b\0", 4) }));
    Registry v4;
    import_registry_script(v4, "REGEDIT4\n[HKCU\\T]\n\"e\"=hex(2):25,41,25,00\n");
    EXPECT_EQ(v4.value("HKCU\\T", "e"), (RegistryValue { value_type::expand_string, "%A%" }));
}

TEST(Import, KeysAreMadeAndDeleted)
{
    Registry registry;
    registry.create_key("HKCR\\Old.Document\\shell\\open");
    import_registry_script(registry,
        "REGEDIT4\n\n[HKEY_CLASSES_ROOT\\New.Document\\shell\\open\\command]\n\n[-HKEY_CLASSES_ROOT\\Old.Document]\n");
    EXPECT_TRUE(registry.key_exists("HKCR\\New.Document\\shell\\open\\command"));
    EXPECT_FALSE(registry.key_exists("HKCR\\Old.Document"));
}

TEST(Import, ValuesOutsideAKeyAreSkipped)
{
    Registry registry;
    import_registry_script(registry, "REGEDIT4\n\"lost\"=\"1\"\n@=\"2\"\n");
    EXPECT_EQ(registry, Registry());
}

TEST(Import, ATextWithoutAHeaderIsRefusedAndChangesNothing)
{
    for (std::string_view text :
        { "", "[HKCU\\T]\n\"a\"=\"1\"\n", "REGEDIT5\n[HKCU\\T]\n", "Windows Registry Editor Version 4.00\n" }) {
        Registry registry;
        try {
            import_registry_script(registry, text);
            ADD_FAILURE() << text;
        } catch (const Error& error) {
            EXPECT_EQ(error.number(), error_number::invalid_call);
        }
        EXPECT_EQ(registry, Registry()) << text;
    }
}

TEST(Import, AnExportImportsBackToTheSameRegistry)
{
    Registry registry;
    registry.set_value("HKCR\\.html", "", RegistryValue::text("Tessary.Document"));
    registry.set_value(
        "HKCR\\Tessary.Document\\shell\\open\\command", "", RegistryValue::text("\"C:\\a b\\T.exe\" \"%l\""));
    registry.set_value("HKCU\\Numbers", "d", RegistryValue::number(0xDEADBEEF));
    registry.set_value("HKCU\\Numbers", "b", RegistryValue { value_type::binary, std::string("\0\x7f", 2) });
    registry.set_value("HKCU\\Text", "e", RegistryValue { value_type::expand_string, "%WINDIR%\\é" });
    registry.set_value("HKCU\\Text", "m", RegistryValue { value_type::multi_string, std::string("one\0two\0", 8) });
    registry.set_value("HKCU\\Text", "odd", RegistryValue { 0x20, "\x01" });
    registry.create_key("HKEY_USERS\\Empty");
    Registry copy;
    import_registry_script(copy, registry.export_text());
    EXPECT_EQ(copy, registry);
}

TEST(ScriptText, DecodesTheFileForms)
{
    EXPECT_EQ(script_text(std::string("\xFF\xFE"
                                      "R\0E\0G\0\xE9\0",
                  10)),
        "REG\xC3\xA9");
    EXPECT_EQ(script_text("\xEF\xBB\xBFREGEDIT4"), "REGEDIT4");
    EXPECT_EQ(script_text("caf\xE9"), "caf\xC3\xA9");
}

class Store : public ::testing::Test {
protected:
    tessary_testing::TemporaryRoot m_root;
};

TEST_F(Store, UpdatesAreReadBackByEveryReader)
{
    EXPECT_EQ(read_registry(), Registry());
    update_registry([](Registry& registry) { registry.set_value("HKCU\\A", "x", RegistryValue::text("1")); });
    update_registry([](Registry& registry) { registry.set_value("HKCU\\A", "y", RegistryValue::number(2)); });
    Registry stored = read_registry();
    EXPECT_EQ(stored.value("HKCU\\A", "x"), RegistryValue::text("1"));
    EXPECT_EQ(stored.value("HKCU\\A", "y"), RegistryValue::number(2));
    EXPECT_EQ(registry_file(), (m_root.path() / "registry.reg").string());
}

TEST_F(Store, AFailedChangeStoresNothing)
{
    update_registry([](Registry& registry) { registry.create_key("HKCU\\Kept"); });
    EXPECT_THROW(update_registry([](Registry& registry) {
        registry.create_key("HKCU\\Lost");
        throw Error(error_number::invalid_call);
    }),
        Error);
    EXPECT_TRUE(read_registry().key_exists("HKCU\\Kept"));
    EXPECT_FALSE(read_registry().key_exists("HKCU\\Lost"));
}

TEST_F(Store, ImportsAScriptFileFromTheDrive)
{
    tessary_testing::write_native(m_root.path() / "c/Calyra/ext/regmod.reg",
        "REGEDIT4\r\n[HKEY_CLASSES_ROOT\\.calyra]\r\n@=\"Tessary.Project\"\r\n");
    import_registry_file("C:\\CALYRA\\ext\\regmod.reg");
    EXPECT_EQ(read_registry().value("HKCR\\.calyra", ""), RegistryValue::text("Tessary.Project"));

    tessary_testing::write_native(m_root.path() / "c/not.reg", "just text");
    for (auto [path, number] : { std::pair { "C:\\missing.reg", error_number::file_not_found },
             std::pair { "C:\\not.reg", error_number::invalid_call } }) {
        try {
            import_registry_file(path);
            ADD_FAILURE() << path;
        } catch (const Error& error) {
            EXPECT_EQ(error.number(), number) << path;
        }
    }
}

} // namespace
} // namespace platform::registry
