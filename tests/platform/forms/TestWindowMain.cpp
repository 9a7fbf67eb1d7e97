// The test window as a program, for the script tests. With the argument
// "installer" a run-time error ends the program, as on the installer side.

#include "tests/platform/forms/TestWindow.h"

#include "platform/forms/Application.h"

int main(int argc, char** argv)
{
    using namespace platform::forms;
    std::string command_line = command_line_of(argc, argv);
    Application app("Forms Test", command_line,
        command_line == "installer" ? OnRuntimeError::end_program : OnRuntimeError::keep_running);
    return app.run([] { form<forms_test::MainWindow>().show(); });
}
