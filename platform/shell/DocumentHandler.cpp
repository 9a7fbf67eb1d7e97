/*
 * Finds the command that opens a document. Its extension, folded to lower case, is looked up first
 * as a registered type and that type's open command, then in a small built-in table. with_document
 * puts the document's path into the chosen command.
 */
#include "platform/shell/DocumentHandler.h"

#include "platform/registry/RegistryStore.h"
#include "platform/text/Utf8.h"

#include <array>
#include <utility>

namespace platform::shell {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> k_system_handlers { {
    { ".txt", "notepad.exe \"%1\"" },
    { ".log", "notepad.exe \"%1\"" },
    { ".ini", "notepad.exe \"%1\"" },
    { ".msi", "msiexec.exe /i \"%1\"" },
} };

std::string extension_of(std::string_view path)
{
    // The last dot counts only when no separator follows it, so "C:\a.d\readme" has no extension,
    // while "C:\Docs\Notes.TXT" gives ".txt".
    std::size_t dot = path.find_last_of(".\\/");
    if (dot == std::string_view::npos || path[dot] != '.')
        return {};
    return text::fold_case(path.substr(dot));
}

std::optional<std::string> registered_command(const std::string& extension)
{
    // Both lookups read a default value; a missing, non-text or empty one gives nullopt, so the
    // built-in table is used instead.
    registry::Registry classes = registry::read_registry();
    auto type = classes.value("HKEY_CLASSES_ROOT\\" + extension, "");
    if (!type || !type->is_text() || type->data.empty())
        return std::nullopt;
    auto command = classes.value("HKEY_CLASSES_ROOT\\" + type->data + "\\shell\\open\\command", "");
    if (!command || !command->is_text() || command->data.empty())
        return std::nullopt;
    return command->data;
}

// command with each %1 / %l / %L replaced by path; the path in double quotes
// appended when there is none.
std::string with_document(const std::string& command, std::string_view path)
{
    std::string out;
    bool placed = false;
    for (std::size_t i = 0; i < command.size(); ++i) {
        if (command[i] == '%' && i + 1 < command.size()
            && (command[i + 1] == '1' || command[i + 1] == 'l' || command[i + 1] == 'L')) {
            // The path goes in as given, without added quotes, so the command text must quote the
            // placeholder itself, as the built-in commands do.
            out += path;
            placed = true;
            ++i;
            continue;
        }
        out += command[i];
    }
    if (!placed)
        out += " \"" + std::string(path) + "\"";
    return out;
}

} // namespace

std::optional<std::string> document_command(std::string_view document)
{
    std::string extension = extension_of(document);
    if (extension.empty())
        return std::nullopt;
    // The registry is asked first, so a registered type overrides the built-in entries.
    if (auto command = registered_command(extension))
        return with_document(*command, document);
    for (const auto& [handled, command] : k_system_handlers) {
        if (handled == extension)
            return with_document(std::string(command), document);
    }
    return std::nullopt;
}

} // namespace platform::shell
