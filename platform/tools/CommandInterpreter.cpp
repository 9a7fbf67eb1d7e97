#include "platform/error/Error.h"
#include "platform/shell/BatchInterpreter.h"
#include "platform/shell/CommandText.h"
#include "platform/shell/Process.h"
#include "platform/shell/ProgramSearch.h"
#include "platform/text/Utf8.h"

#include <iostream>
#include <string>
#include <vector>

// cmd: the command interpreter. "cmd /c FILE.bat ARGS" runs a batch file (how
// the system runs every batch file it starts); "cmd /c PROGRAM ARGS" runs one
// program and waits for it. Gives the error level.
int main(int argc, char** argv)
{
    using namespace platform::shell;
    std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()
        || !(
            platform::text::equal_ignoring_case(words[0], "/c") || platform::text::equal_ignoring_case(words[0], "/k")))
        return 0;
    if (words.size() < 2)
        return 0;
    std::vector<std::string> arguments(words.begin() + 2, words.end());
    std::string program = find_program(words[1]);
    if (program.empty()) {
        std::cerr << "'" << words[1] << "' is not recognized as an internal or external command,\n"
                  << "operable program or batch file.\n";
        return 9009 & 0xFF;
    }
    try {
        if (is_batch_file(program)) {
            BatchInterpreter interpreter(std::cout, std::cerr);
            return interpreter.run_file(program, arguments);
        }
        return run_program(program, arguments, WindowStyle::hidden);
    } catch (const platform::Error& error) {
        std::cerr << error.description() << "\n";
        return 1;
    }
}
