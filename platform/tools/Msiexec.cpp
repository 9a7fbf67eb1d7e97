#include "platform/forms/Application.h"
#include "platform/forms/Services.h"

#include <string>

// msiexec: the handler of installer packages. "msiexec /i PACKAGE" answers for
// the package: the components such packages carry (the design view above all)
// are built into this system's programs, so nothing needs installing.
int main(int argc, char** argv)
{
    using namespace platform::forms;
    std::string package;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (!argument.empty() && argument.front() != '/')
            package = argument;
    }
    Application app("Windows Installer", command_line_of(argc, argv), OnRuntimeError::end_program);
    return app.run([&package] {
        message_box("The components of " + package + " are already part of this system; nothing needs to be installed.",
            Buttons::ok, Icon::information);
    });
}
