/*
 * Tests the in-memory registry, its script import and export, and the store file that holds it
 * between runs. Keys are reached by paths with a long or short root name in any letter case, and
 * HKCR stands for HKLM\SOFTWARE\Classes. import_registry_script reads a script into a Registry,
 * skips lines it cannot use and returns how many it skipped; export_text writes a script that
 * imports back to an equal registry. read_registry and update_registry work on registry_file under
 * the temporary root, and update_registry stores only when its change returns; a store that cannot
 * be read is renamed aside with a message on standard error.
 */
#include "platform/registry/Registry.h"

#include "platform/error/Error.h"
#include "platform/registry/RegistryScript.h"
#include "platform/registry/RegistryStore.h"
#include "tests/platform/shell/TestRoot.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace platform::registry {
namespace {

// Both root spellings and any letter case reach the same key, and the second set_value overwrites
// the value, yet subkey_names and value_names still give the spelling first used, Software and
// Folder.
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
    // delete_key gives true only when it removed something: the second delete of B, already gone,
    // gives false, and so does the root.
    Registry registry;
    registry.create_key("HKCU\\A\\B\\C");
    registry.set_value("HKCU\\A\\B", "v", RegistryValue::number(7));
    EXPECT_TRUE(registry.delete_key("HKCU\\a\\b"));
    EXPECT_FALSE(registry.key_exists("HKCU\\A\\B\\C"));
    EXPECT_TRUE(registry.key_exists("HKCU\\A"));
    EXPECT_FALSE(registry.delete_key("HKCU\\A\\B"));
    EXPECT_FALSE(registry.delete_key("HKCU")); // a root key stays
}

// Neither a root key nor the key a root key stands for, nor a key above that,
// can be deleted: HKEY_CLASSES_ROOT is HKEY_LOCAL_MACHINE\SOFTWARE\Classes.
TEST(Registry, NoRootKeyCanBeDeleted)
{
    Registry registry;
    registry.create_key("HKCR\\.html");
    registry.create_key("HKCU\\A");
    registry.create_key("HKLM\\SOFTWARE\\Vendor");
    // The copy taken before the loop lets the equality check show that no refused delete changed
    // anything, not even in part.
    Registry before = registry;
    // Long and short root names with leading, trailing or doubled separators, in any case, are all
    // refused; so are HKLM\SOFTWARE and HKLM itself, which lie above the classes key.
    for (std::string_view root : { "HKEY_CLASSES_ROOT", "HKCR\\", "\\hkey_current_user\\", "HKEY_LOCAL_MACHINE",
             "HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes", "hklm\\software\\classes\\", "HKLM\\\\Software\\\\CLASSES",
             "HKEY_LOCAL_MACHINE\\SOFTWARE", "HKLM\\software\\" })
        EXPECT_FALSE(registry.delete_key(root)) << root;
    EXPECT_EQ(registry, before);
    // The keys beside and below them go as any other.
    EXPECT_TRUE(registry.delete_key("HKLM\\SOFTWARE\\Vendor"));
    EXPECT_TRUE(registry.delete_key("HKLM\\SOFTWARE\\Classes\\.html"));
}

// The registry format's limits: key names of 255 characters, 512 levels below
// the root, value names of 16,383 characters, all on one line of a script.
TEST(Registry, KeysAndNamesBeyondTheFormatsLimitsAreRefused)
{
    // Builds HKCU followed by the given number of one-letter levels, so path_of_depth(2) is
    // HKCU\k\k.
    auto path_of_depth = [](std::size_t levels) {
        std::string path = "HKCU";
        for (std::size_t i = 0; i < levels; ++i)
            path += "\\k";
        return path;
    };
    // 255 copies of a two-byte UTF-8 letter make 510 bytes yet are accepted, so the name limit
    // counts characters, not bytes.
    std::string long_name;
    for (int i = 0; i < 255; ++i)
        long_name += "\u00e9";
    // Each path with whether create_key must take it. HKCR adds the two levels SOFTWARE and
    // Classes below HKLM, so 510 levels under HKCR make 512 and pass while 511 make 513 and fail;
    // substr(4) drops the HKCU of the built path.
    const std::vector<std::pair<std::string, bool>> keys {
        { path_of_depth(512), true },
        { path_of_depth(513), false },
        { "HKCR" + path_of_depth(510).substr(4), true }, // below HKLM\SOFTWARE\Classes
        { "HKCR" + path_of_depth(511).substr(4), false },
        { "HKCU\\" + long_name, true },
        { "HKCU\\" + long_name + "x", false },
        { "HKCU\\line\nend", false },
        { "HKCU\\tab\tbed", false },
    };
    for (const auto& [path, held] : keys) {
        Registry registry;
        if (held) {
            EXPECT_NO_THROW(registry.create_key(path)) << path.size();
            continue;
        }
        // A refused path must throw invalid_call and leave the registry exactly empty, with no
        // parent key made before the check failed.
        try {
            registry.create_key(path);
            ADD_FAILURE() << path.size();
        } catch (const Error& error) {
            EXPECT_EQ(error.number(), error_number::invalid_call) << path.size();
        }
        EXPECT_EQ(registry, Registry());
    }
    Registry registry;
    // The same kind of limit holds for value names: 16,383 characters pass, 16,384 fail, as does a
    // line break, and the failed calls add no value, so HKCU\V keeps just the first.
    EXPECT_NO_THROW(registry.set_value("HKCU\\V", std::string(16383, 'n'), RegistryValue::text("x")));
    EXPECT_THROW(registry.set_value("HKCU\\V", std::string(16384, 'n'), RegistryValue::text("x")), Error);
    EXPECT_THROW(registry.set_value("HKCU\\V", "two\nlines", RegistryValue::text("x")), Error);
    EXPECT_EQ(registry.value_names("HKCU\\V").size(), 1u);
}

TEST(Registry, AnUnknownRootKeyIsRefused)
{
    Registry registry;
    // An unknown root, an empty path and a bare separator all name no root and throw invalid_call.
    for (std::string_view path : { "HKEY_NOWHERE\\x", "", "\\" }) {
        try {
            registry.create_key(path);
            ADD_FAILURE() << path;
        } catch (const Error& error) {
            EXPECT_EQ(error.number(), error_number::invalid_call) << path;
        }
    }
}

// One import case: the script lines tested, the value name read back, and the value expected, or
// nullopt when the line must leave no value behind.
struct ImportCase {
    std::string name;
    std::string lines; // after the header and a key line for HKCU\T
    std::string value_name;
    std::optional<RegistryValue> expected;
};

// Lets gtest print a case by its name.
std::ostream& operator<<(std::ostream& out, const ImportCase& test)
{
    return out << test.name;
}

class Import : public ::testing::TestWithParam<ImportCase> { };

TEST_P(Import, GivesTheValue)
{
    // Each case runs under both headers; the value old is set first so the deletion case has
    // something to remove, and every other case leaves it in place.
    for (std::string header : { "REGEDIT4", "Windows Registry Editor Version 5.00" }) {
        Registry registry;
        registry.set_value("HKCU\\T", "old", RegistryValue::text("kept unless deleted"));
        // The script is the header, a blank line, the key line for HKCU\T and the case's lines,
        // all ending in CR LF.
        import_registry_script(registry, header + "\r\n\r\n[HKEY_CURRENT_USER\\T]\r\n" + GetParam().lines);
        EXPECT_EQ(registry.value("HKCU\\T", GetParam().value_name), GetParam().expected) << header;
    }
}

// Lines that cannot be read, such as an unclosed string, bad digits or an unknown data type, leave
// no value and throw nothing. The default case lacks a final line end and is still read; dword
// digits are hex, ff giving 255; a backslash at a line end continues hex data on the next line; a
// key line reopens an earlier key so later values land there; values under an unknown root are
// lost.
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
        // gtest allows only letters, digits and underscores in test names, so every other
        // character becomes an underscore: short dword becomes short_dword.
        std::string name = info.param.name;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(Import, StringsOfTypedHexFollowTheScriptVersion)
{
    // A version 5 script spells each string character in two bytes and a REGEDIT4 script in one,
    // so %A% takes eight bytes in the first and four in the second; the closing zero is dropped,
    // while a multi string keeps one NUL after each of its parts.
    Registry v5;
    import_registry_script(v5,
        "Windows Registry Editor Version 5.00\n[HKCU\\T]\n\"e\"=hex(2):25,00,41,00,25,00,00,00\n"
        "\"m\"=hex(7):61,00,00,00,62,00,00,00,00,00\n");
    EXPECT_EQ(v5.value("HKCU\\T", "e"), (RegistryValue { value_type::expand_string, "%A%" }));
    EXPECT_EQ(v5.value("HKCU\\T", "m"), (RegistryValue { value_type::multi_string, std::string("a\0b\0", 4) }));
    Registry v4;
    import_registry_script(v4, "REGEDIT4\n[HKCU\\T]\n\"e\"=hex(2):25,41,25,00\n\"s\"=hex(1):61,0d,0a,e9,00\n");
    EXPECT_EQ(v4.value("HKCU\\T", "e"), (RegistryValue { value_type::expand_string, "%A%" }));
    EXPECT_EQ(v4.value("HKCU\\T", "s"), RegistryValue::text("a\r\n\u00e9"));
    Registry v5s;
    import_registry_script(v5s, "Windows Registry Editor Version 5.00\n[HKCU\\T]\n\"s\"=hex(1):61,00,0a,00,00,00\n");
    EXPECT_EQ(v5s.value("HKCU\\T", "s"), RegistryValue::text("a\n"));
}

// Six lines are skipped: the value before any key, the unclosed string, the nonsense line, the key
// line without its closing bracket, the key under an unknown root and the value below it. The
// comment and blank line are not counted, and the later HKCU\T line makes that key current again
// for kept.
TEST(Import, GivesTheNumberOfLinesItSkipped)
{
    Registry registry;
    EXPECT_EQ(import_registry_script(registry,
                  "REGEDIT4\n; a comment\n\n\"outside\"=\"1\"\n[HKCU\\T]\n\"s\"=\"open\nnonsense\n[HKCU\\U\n"
                  "[HKEY_NOWHERE\\X]\n\"under\"=\"1\"\n[HKCU\\T]\n\"kept\"=\"1\"\n"),
        6u);
    EXPECT_EQ(registry.value("HKCU\\T", "kept"), RegistryValue::text("1"));
}

TEST(Import, ARootKeyIsNeverDeleted)
{
    Registry registry;
    registry.set_value("HKCR\\.html", "", RegistryValue::text("Tessary.Document"));
    registry.create_key("HKCU\\A");
    Registry before = registry;
    // Key lines that start with a minus delete keys, but none of these takes effect, neither on a
    // root nor on HKLM\SOFTWARE\Classes or the keys above it.
    import_registry_script(registry,
        "REGEDIT4\n[-HKEY_CLASSES_ROOT]\n[-HKEY_CURRENT_USER]\n[-HKCR\\]\n[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes]\n"
        "[-HKEY_LOCAL_MACHINE\\SOFTWARE]\n[-HKEY_LOCAL_MACHINE]\n");
    EXPECT_EQ(registry, before);
}

TEST(Import, AKeyPathDeeperThanTheFormatAllowsIsSkipped)
{
    std::string path = "HKEY_CURRENT_USER";
    for (int i = 0; i < 30000; ++i)
        path += "\\k";
    Registry registry;
    EXPECT_EQ(import_registry_script(registry, "REGEDIT4\n[" + path + "]\n\"v\"=\"1\"\n[HKCU\\Kept]\n"), 2u);
    EXPECT_FALSE(registry.key_exists("HKCU\\k"));
    EXPECT_TRUE(registry.key_exists("HKCU\\Kept"));
}

TEST(Import, KeysAreMadeAndDeleted)
{
    // A key line with no values still creates the key and every level above it; a minus before the
    // path deletes the key with its subkeys.
    Registry registry;
    registry.create_key("HKCR\\Old.Document\\shell\\open");
    import_registry_script(registry,
        "REGEDIT4\n\n[HKEY_CLASSES_ROOT\\New.Document\\shell\\open\\command]\n\n[-HKEY_CLASSES_ROOT\\Old.Document]\n");
    EXPECT_TRUE(registry.key_exists("HKCR\\New.Document\\shell\\open\\command"));
    EXPECT_FALSE(registry.key_exists("HKCR\\Old.Document"));
}

TEST(Import, ValuesOutsideAKeyAreSkipped)
{
    // Values before the first key line have no key to go to, and the registry stays empty.
    Registry registry;
    import_registry_script(registry, "REGEDIT4\n\"lost\"=\"1\"\n@=\"2\"\n");
    EXPECT_EQ(registry, Registry());
}

TEST(Import, ATextWithoutAHeaderIsRefusedAndChangesNothing)
{
    // Each text lacks a header the importer knows: empty, no header line, or a near miss of either
    // header. Each throws invalid_call before any line is applied.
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
    // Quotes, line breaks, a NUL or a trailing CR in values, brackets in key names, a value on a
    // root key, a raw type number and an empty key under HKEY_USERS must all survive export_text
    // and import unchanged.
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
    // Values whose text could end a script line or open a key of its own.
    registry.set_value("HKCU\\Text", "injected",
        RegistryValue::text("x\"\r\n[HKEY_LOCAL_MACHINE\\Injected]\r\n@=\"1\""));
    registry.set_value("HKCU\\Text", "nul", RegistryValue::text(std::string("a\0b", 3)));
    registry.set_value("HKCU\\Text", "ends in cr\r", RegistryValue::text("\r"));
    registry.set_value("HKCU\\Text", "lines", RegistryValue { value_type::expand_string, "a\r\n[HKCU\\X]" });
    registry.create_key("HKCU\\Odd]Name\\[x]");
    registry.set_value("HKEY_CURRENT_USER", "on the root", RegistryValue::text("kept"));
    Registry copy;
    import_registry_script(copy, registry.export_text());
    EXPECT_EQ(copy, registry);
}

TEST(Import, AnExportOfTheDeepestKeysImportsBack)
{
    // 512 levels of 255-character names is the largest key the limits allow; its export holds a
    // key line of over 131,000 characters that the import must read whole, skipping none.
    Registry registry;
    std::string path = "HKCU";
    for (int i = 0; i < 512; ++i)
        path += "\\" + std::string(255, 'k');
    registry.set_value(path, "v", RegistryValue::text("deep"));
    Registry copy;
    EXPECT_EQ(import_registry_script(copy, registry.export_text()), 0u);
    EXPECT_EQ(copy, registry);
}

TEST(ScriptText, DecodesTheFileForms)
{
    // script_text turns each byte form into UTF-8: UTF-16 text after its byte-order mark, UTF-8
    // with its mark removed, and bytes that are not UTF-8, whose lone high byte becomes two. The
    // explicit length 10 keeps the embedded zero bytes.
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
    // Nothing stored reads as an empty registry, and the second update keeps the value the first
    // one stored.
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
    // The change's exception reaches the caller and nothing of that change is stored, while the
    // earlier update remains.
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
    // The path matches the folder written as Calyra in any letter case; a missing file throws
    // file_not_found and a file without a script header invalid_call.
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

TEST_F(Store, AValueThatHoldsAKeyHeaderReadsBackAsItWasWritten)
{
    std::string text = "x\r\n[HKEY_LOCAL_MACHINE\\Injected]\r\n@=\"1\"";
    std::string hex;
    // Writes each byte of the text, and a closing zero, as a two-byte hex unit in the way a
    // version 5 hex(1) string spells it, so x becomes 78,00; bytes holds the six characters and
    // the terminating zero, and pop_back drops the final comma.
    for (char c : text + '\0') {
        char bytes[8];
        std::snprintf(bytes, sizeof bytes, "%02x,00,", static_cast<unsigned char>(c));
        hex += bytes;
    }
    hex.pop_back();
    tessary_testing::write_native(m_root.path() / "c/value.reg",
        "Windows Registry Editor Version 5.00\r\n[HKEY_CURRENT_USER\\T]\r\n\"v\"=hex(1):" + hex + "\r\n");
    import_registry_file("C:\\value.reg");
    // A later update writes the store again, so the value must survive a write and a read of the
    // store file without its text turning into a key line.
    update_registry([](Registry& registry) { registry.create_key("HKCU\\Later"); });
    Registry stored = read_registry();
    EXPECT_EQ(stored.value("HKCU\\T", "v"), RegistryValue::text(text));
    EXPECT_FALSE(stored.key_exists("HKLM\\Injected"));
}

struct DamagedStore {
    std::string name;
    std::string bytes;
    std::string damage;
};

TEST_F(Store, ADamagedStoreIsKeptAsideAndTheRegistryGoesOnEmpty)
{
    const std::string header = "Windows Registry Editor Version 5.00\r\n";
    // The store is stricter than an import: one unreadable line, or a last line with no line end,
    // which an import accepts, marks the store as damaged.
    const std::vector<DamagedStore> cases {
        { "empty", "", "it is empty" },
        { "garbage", "\x89PNG\r\n\x1a\n", "it does not start with a registry header" },
        { "cut in a line", header + "\r\n[HKEY_CURRENT_USER\\A]\r\n\"x\"=\"1\"\r\n\"y\"=\"tru",
            "1 line cannot be read" },
        { "cut before a line end", header + "\r\n[HKEY_CURRENT_USER\\A]\r\n\"x\"=\"1\"", "it ends in the middle of a line" },
    };
    tessary_testing::write_native(m_root.path() / "c/good.reg", "REGEDIT4\r\n[HKEY_CURRENT_USER\\New]\r\n@=\"1\"\r\n");
    for (const DamagedStore& test : cases) {
        // Clears the previous case's copy so the name .damaged is free; otherwise the copy would
        // get a numbered name, as the next test shows.
        std::filesystem::remove(m_root.path() / "registry.reg.damaged");
        tessary_testing::write_native(m_root.path() / "registry.reg", test.bytes);
        testing::internal::CaptureStderr();
        // Importing into a damaged store must not fail: the damaged bytes are kept as
        // registry.reg.damaged, one line on standard error names the damage, and the store then
        // holds only the imported key.
        EXPECT_NO_THROW(import_registry_file("C:\\good.reg")) << test.name;
        std::string said = testing::internal::GetCapturedStderr();
        std::string file = registry_file();
        EXPECT_EQ(said,
            "The registry file " + file + " is damaged (" + test.damage + "): it is kept as " + file
                + ".damaged, and the registry starts again empty.\n")
            << test.name;
        EXPECT_EQ(tessary_testing::read_native(m_root.path() / "registry.reg.damaged"), test.bytes) << test.name;
        Registry expected;
        expected.set_value("HKCU\\New", "", RegistryValue::text("1"));
        EXPECT_EQ(read_registry(), expected) << test.name;
    }
}

TEST_F(Store, AReaderSetsADamagedStoreAsideUnderANameOfItsOwn)
{
    // With .damaged already taken, the copy goes to .damaged1 and the earlier file is left
    // untouched; a second read prints nothing, since the damaged store is no longer in place.
    tessary_testing::write_native(m_root.path() / "registry.reg.damaged", "an earlier one");
    tessary_testing::write_native(m_root.path() / "registry.reg", "garbage");
    testing::internal::CaptureStderr();
    EXPECT_EQ(read_registry(), Registry());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("registry.reg.damaged1"), std::string::npos);
    EXPECT_EQ(tessary_testing::read_native(m_root.path() / "registry.reg.damaged1"), "garbage");
    EXPECT_EQ(tessary_testing::read_native(m_root.path() / "registry.reg.damaged"), "an earlier one");
    testing::internal::CaptureStderr();
    EXPECT_EQ(read_registry(), Registry());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), ""); // the store is sound again
}

} // namespace
} // namespace platform::registry
