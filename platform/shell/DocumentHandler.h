#pragma once

#include <optional>
#include <string>
#include <string_view>

// The system's handlers for document types. The registry names them as the
// shell reads them: HKEY_CLASSES_ROOT\.ext names a document type (its default
// value, say "Tessary.Document"), whose "shell\open\command" default value is the
// open command, a command text in which "%1" or "%l" (any letter case) stands for
// the document's path; without a placeholder the path is appended in double
// quotes. Types the registry does not name fall back on the system's own
// handlers: text files (".txt", ".log", ".ini") open in Notepad, installer
// packages (".msi") in the Windows Installer, "msiexec.exe /i".
namespace platform::shell {

// The command text that opens document (its path as given), or nullopt when no
// handler is known for its extension.
std::optional<std::string> document_command(std::string_view document);

} // namespace platform::shell
