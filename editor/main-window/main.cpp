#include "editor/main-window/Form1.h"
#include "editor/main-window/Form3.h"
#include "platform/forms/Application.h"

// Tessary: starts through its splash; a run-time error is reported and the
// editor keeps running.
int main(int argc, char** argv)
{
    using namespace platform::forms;
    Application app(std::string(editor::k_program_name), command_line_of(argc, argv), OnRuntimeError::keep_running);
    return app.run([] { form<editor::Form3>().show(); });
}
