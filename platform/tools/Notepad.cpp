#include "platform/forms/Application.h"
#include "platform/forms/headless/HeadlessBackend.h"
#include "platform/tools/NotepadWindow.h"

#include <cstdlib>
#include <iostream>

// notepad: shows a text file. Its whole command line is the file's path, blanks
// included, with or without double quotes around it: the command text's tail
// when a program started it (TESSARY_COMMAND_TAIL), else its arguments joined by
// blanks. On the headless backend without a script (no display, nobody to read
// it) it prints the path instead.
int main(int argc, char** argv)
{
    using namespace platform::forms;
    const char* tail = std::getenv("TESSARY_COMMAND_TAIL");
    std::string file = tail ? std::string(tail) : command_line_of(argc, argv);
    if (file.size() >= 2 && file.front() == '"' && file.back() == '"')
        file = file.substr(1, file.size() - 2);
    Application app("Notepad", file, OnRuntimeError::end_program);
    const char* script = std::getenv("FORMS_SCRIPT");
    if (dynamic_cast<HeadlessBackend*>(&app.backend()) && !(script && *script)) {
        std::cout << file << "\n";
        return 0;
    }
    return app.run([&file] {
        auto& window = form<platform::tools::NotepadWindow>();
        window.set_file(file);
        window.show();
    });
}
