/*
 * Checks the name rules of the files layer: names Windows cannot hold, such as reserved or control
 * characters, device names with or without an extension, and names ending in a dot or space, are
 * refused with bad_file_name by every call that takes a path. Other names, and native Linux paths
 * outside the drives, are taken. It also checks that folder listings skip such names and that
 * is_windows_path and is_windows_name sort paths and single names by the same rules.
 */
#include "platform/files/FileName.h"

#include "platform/files/Attributes.h"
#include "platform/files/FileContent.h"
#include "platform/files/FileOperations.h"
#include "platform/files/FileSearch.h"
#include "platform/files/Folders.h"
#include "FilesFixture.h"

#include <functional>
#include <utility>
#include <vector>

using namespace platform::files;
namespace error_number = platform::error_number;

class FileNameTest : public FilesFixture {};

namespace {

// Every call of the files layer that takes a path, given one path that holds the name.
const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> k_calls {
    { "write_file", [](const std::string& path) { write_file(path, "x"); } },
    { "read_file", [](const std::string& path) { read_file(path); } },
    { "delete_file", [](const std::string& path) { delete_file(path); } },
    { "copy_file to", [](const std::string& path) { copy_file("C:\\ok\\source.txt", path); } },
    { "copy_file from", [](const std::string& path) { copy_file(path, "C:\\ok\\copy.txt"); } },
    { "replace_file to", [](const std::string& path) { replace_file("C:\\ok\\source.txt", path); } },
    { "file_length", [](const std::string& path) { file_length(path); } },
    { "get_attributes", [](const std::string& path) { get_attributes(path); } },
    { "set_attributes", [](const std::string& path) { set_attributes(path, attribute::hidden); } },
    { "make_folder", [](const std::string& path) { make_folder(path); } },
    { "remove_folder", [](const std::string& path) { remove_folder(path); } },
    { "list_folder", [](const std::string& path) { list_folder(path); } },
};

}  // namespace

TEST_F(FileNameTest, NamesWindowsRefusesAreRefusedAsABadFileName)
{
    std::filesystem::create_directory(on_c("ok"));
    // The list covers quote, wildcard and redirection characters, control bytes, the colon, device
    // names in any case, with extensions, with a space before the extension or a superscript
    // digit, and names ending in a dot or a space.
    for (std::string name : { "a\" --evil \"b", "a<b", "a>b", "a|b", "a*.txt", "what?", "line\r\nend", "tab\tname",
             "bell\x07", "a:b", "C:", "CON", "nul", "Com1", "LPT9", "AUX", "PRN", "CONIN$", "conout$", "con.html",
             "nul.txt", "Aux.tar.gz", "NUL .txt", "COM\u00b9", "lpt0", "a.html.", "a.html ", "...", " " }) {
        // Written again for each name, so copy and replace always have a valid source.
        write_file("C:\\ok\\source.txt", "x");
        // Each name is tried as the last component, as a folder in the middle, and in a relative
        // path without a drive.
        for (const std::string& path : { "C:\\ok\\" + name, "C:\\ok\\" + name + "\\inner.txt", "ok\\" + name }) {
            for (const auto& [call, run] : k_calls)
                EXPECT_EQ(error_of([&] { run(path); }), error_number::bad_file_name) << call << " " << path;
            // file_exists is called outside error_of, so it must answer false rather than throw.
            EXPECT_FALSE(file_exists(path)) << path;
        }
    }
    EXPECT_EQ(platform::error_description(error_number::bad_file_name), "Bad file name or number");
    // Nothing was made, moved or copied.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(on_c("ok")))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string> { "source.txt" });
}

TEST_F(FileNameTest, EveryOtherNameIsTaken)
{
    // Each resembles a refused name but passes: a device name inside a longer word or only as an
    // extension, com10 with two digits, a space before an extension that is not a device name, and
    // non-ASCII letters.
    for (std::string name : { "page one.html", "Tessary.exe.~save1", "#1 ~x (copy) [2] {a};,=+&%$@!'`^.txt",
             "caf\u00e9 \u65e5\u672c.html", ".hidden", "a.b.c", "CONSOLE.html", "com10.txt", "nully", "aux_file",
             "COM.txt", "a .html", "x.con", "LPT\u00b9x", "printer.prn" }) {
        std::string path = "C:\\" + name;
        EXPECT_EQ(error_of([&] { write_file(path, "x"); }), 0) << name;
        EXPECT_TRUE(file_exists(path)) << name;
        // delete_file must take the name too, and it clears the drive for the next name.
        EXPECT_EQ(error_of([&] { delete_file(path); }), 0) << name;
    }
    // A Linux path outside the drives is the user's own file, named as Linux allows.
    EXPECT_EQ(error_of([&] { write_file(on_c("what?.html"), "x"); }), 0);
    EXPECT_EQ(read_file(on_c("what?.html")), "x");
}

TEST_F(FileNameTest, AFolderListingLeavesOutNamesWindowsCannotHold)
{
    std::filesystem::create_directories(on_c("Program files/a\" --evil \"b"));
    std::filesystem::create_directories(on_c("Program files/Tools"));
    std::filesystem::create_directories(on_c("Program files/COM1"));
    make_file(on_c("Program files/what?.txt"));
    make_file(on_c("Program files/con.html"));
    make_file(on_c("Program files/a.html."));
    std::vector<std::string> names;
    for (const FolderEntry& entry : list_folder("C:\\Program files"))
        names.push_back(entry.name);
    // Quote, COM1, question mark, con.html and the trailing dot each hide an entry, whether folder
    // or file; only Tools is listed.
    EXPECT_EQ(names, std::vector<std::string> { "Tools" });
}

TEST_F(FileNameTest, TellsWindowsNamesApart)
{
    // A native absolute path is accepted whatever its names, and . and .. or a drive-relative form
    // pass, while any component breaking the rules makes a drive or relative path fail.
    const std::vector<std::pair<std::string, bool>> paths {
        { "C:\\Program files\\Brenix HTML Editor", true },
        { "c:relative.txt", true },
        { "mod\\rego.bat", true },
        { "/tmp/what?.txt", true },
        { "C:\\a\"b", false },
        { "C:\\a:b", false },
        { "relative:name", false },
        { "C:\\line\nend", false },
        { "C:\\COM1\\Brenix HTML Editor", false },
        { "C:\\Calyra\\AUX.html", false },
        { "C:\\site\\page.html.", false },
        { "..\\site\\.\\page.html", true },
        { "/tmp/nul.txt", true },
    };
    for (const auto& [path, windows] : paths)
        EXPECT_EQ(is_windows_path(path), windows) << path;
    // is_windows_name takes a single name, so a backslash is refused along with reserved
    // characters, device names and a trailing dot.
    EXPECT_TRUE(is_windows_name("readme.txt"));
    EXPECT_FALSE(is_windows_name("doc\\readme.txt"));
    EXPECT_FALSE(is_windows_name("a?"));
    EXPECT_FALSE(is_windows_name("con.html"));
    EXPECT_FALSE(is_windows_name("a."));
}
