/*
 * Keeps the class registry as a tab-separated text file under the root folder, read whole on each
 * query and rewritten whole on each change: register_class and unregister_class edit the list
 * registered_classes parses and hand it to write_classes, which swaps in a new file.
 */
#include "platform/com/ClassRegistry.h"

#include "platform/error/Error.h"
#include "platform/files/DrivePath.h"
#include "platform/text/Utf8.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace platform::com {

namespace {

constexpr const char* source = "ClassRegistry";

std::filesystem::path registry_file()
{
    return std::filesystem::path(files::root_folder()) / "com" / "classes";
}

// Tabs and line ends would split a field or a line, so they are refused in any field.
bool is_valid_field(std::string_view field)
{
    return field.find_first_of("\t\r\n") == std::string_view::npos;
}

std::optional<ClassEntry> parse_line(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        // When no tab is left, npos minus start clamps substr to the rest of the line; "a\tb"
        // gives "a" then "b".
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            break;
        start = tab + 1;
    }
    // Lines without exactly five fields are skipped, not reported.
    if (fields.size() != 5)
        return std::nullopt;
    return ClassEntry { fields[0], fields[1], fields[2], fields[3], fields[4] };
}

// Writes the whole registry to a new file and puts it in place in one step.
void write_classes(const std::vector<ClassEntry>& classes)
{
    std::filesystem::path file = registry_file();
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::filesystem::path temporary = file;
    // The process id in the name keeps two processes from writing the same temporary file.
    temporary += "." + std::to_string(getpid()) + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        for (const ClassEntry& entry : classes)
            out << entry.prog_id << '\t' << entry.clsid << '\t' << entry.type_library << '\t' << entry.version << '\t'
                << entry.server << '\n';
        out.flush();
        if (!out)
            error = std::make_error_code(std::errc::io_error);
    }
    if (!error)
        std::filesystem::rename(temporary, file, error);
    // The temporary file is removed on any failure, leaving the old registry as it was.
    if (error) {
        std::filesystem::remove(temporary, error);
        throw Error(error_number::path_file_access, source);
    }
}

}  // namespace

std::vector<ClassEntry> registered_classes()
{
    std::vector<ClassEntry> classes;
    // A registry that does not exist yet reads as no classes.
    std::ifstream in(registry_file(), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (auto entry = parse_line(line))
            classes.push_back(std::move(*entry));
    }
    return classes;
}

void register_class(const ClassEntry& entry)
{
    for (std::string_view field : { entry.prog_id, entry.clsid, entry.type_library, entry.version, entry.server }) {
        if (!is_valid_field(field))
            throw Error(error_number::invalid_call, source);
    }
    if (entry.prog_id.empty() || entry.clsid.empty() || entry.server.empty())
        throw Error(error_number::invalid_call, source);

    std::vector<ClassEntry> classes = registered_classes();
    // Re-registering a class removes its old line and appends the new one, so it moves to the end.
    std::erase_if(classes, [&](const ClassEntry& other) {
        return text::equal_ignoring_case(other.prog_id, entry.prog_id)
            || text::equal_ignoring_case(other.clsid, entry.clsid);
    });
    classes.push_back(entry);
    write_classes(classes);
}

void unregister_class(std::string_view clsid)
{
    std::vector<ClassEntry> classes = registered_classes();
    std::size_t removed = std::erase_if(
        classes, [&](const ClassEntry& other) { return text::equal_ignoring_case(other.clsid, clsid); });
    // Nothing is written when nothing matched, so unregistering never creates the file.
    if (removed > 0)
        write_classes(classes);
}

std::optional<ClassEntry> find_class(std::string_view prog_id)
{
    for (ClassEntry& entry : registered_classes()) {
        if (text::equal_ignoring_case(entry.prog_id, prog_id))
            return std::move(entry);
    }
    return std::nullopt;
}

}  // namespace platform::com
