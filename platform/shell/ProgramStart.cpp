/*
 * Turns a command text, a program path or a document path into a program start. Each entry point
 * looks its program up through found_or_fail before anything is echoed, so a missing program
 * throws without an echo. start_found then runs a batch file under the command interpreter and
 * echoes the start. Depending on FORMS_SCRIPT and FORMS_START_SCRIPTS, it then spawns the program,
 * runs it to its end, or does nothing more.
 */
#include "platform/shell/ProgramStart.h"

#include "platform/error/Error.h"
#include "platform/files/DrivePath.h"
#include "platform/forms/Services.h"
#include "platform/shell/CommandText.h"
#include "platform/shell/DocumentHandler.h"
#include "platform/shell/Process.h"
#include "platform/shell/ProgramSearch.h"

#include <cstdlib>
#include <filesystem>

namespace platform::shell {

namespace {

constexpr std::string_view k_command_interpreter = "C:\\WINDOWS\\system32\\cmd.exe";

bool is_set(const char* name)
{
    const char* value = std::getenv(name);
    // An empty value counts as unset.
    return value && *value;
}

// Echoes the start, then runs program (found already) unless a script runs: a
// script's clock is virtual, so its program's starts are only echoed, or, with
// FORMS_START_SCRIPTS set, carried out to their end before the script goes on.
void start_found(std::string_view command_text, const std::string& program, std::vector<std::string> arguments,
    std::string_view command_tail, WindowStyle style)
{
    std::string runner = program;
    if (is_batch_file(program)) {
        // The interpreter is found through the same search as any program; "x.bat a" becomes the
        // interpreter with the arguments "/c", the batch file's native path and "a".
        runner = find_program(k_command_interpreter);
        if (runner.empty())
            throw Error(error_number::file_not_found, "Shell");
        arguments.insert(arguments.begin(), { "/c", program });
    }
    forms::echo_program_start(command_text, style_name(style));
    std::string tail(command_tail);
    // No script: start without waiting. Script with start scripts: wait for the end, discarding
    // the exit status. Script alone: only the echo.
    if (!is_set("FORMS_SCRIPT"))
        spawn_program(runner, arguments, style, tail);
    else if (is_set("FORMS_START_SCRIPTS"))
        run_program(runner, arguments, style, tail);
}

std::string found_or_fail(std::string_view name)
{
    std::string program = find_program(name);
    if (program.empty())
        throw Error(error_number::file_not_found, "Shell");
    return program;
}

} // namespace

void start_command(std::string_view command_text, WindowStyle style)
{
    CommandText command = parse_command_text(command_text);
    // The program is looked up by its parsed name, while the whole command text is echoed and its
    // tail after the name is handed to the child.
    start_found(command_text, found_or_fail(command.program), command.arguments, command_tail(command_text), style);
}

void start_program(std::string_view path, WindowStyle style)
{
    // The path itself is echoed as the command text.
    start_found(path, found_or_fail(path), {}, {}, style);
}

void open_document(std::string_view path, WindowStyle style)
{
    std::error_code error;
    // The document's existence is checked before its handler, so a missing document gives
    // file_not_found even when no handler exists.
    if (!std::filesystem::is_regular_file(files::native_path(path), error))
        throw Error(error_number::file_not_found, "Shell");
    auto command_text = document_command(path);
    if (!command_text)
        throw Error(error_number::invalid_call, "Shell");
    CommandText command = parse_command_text(*command_text);
    // The document path is echoed rather than the handler's command text.
    start_found(path, found_or_fail(command.program), command.arguments, command_tail(*command_text), style);
}

} // namespace platform::shell
