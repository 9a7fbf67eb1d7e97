#include "installer/uninstall/Form1.h"
#include "platform/forms/Application.h"

// uninstall: removes an installation from the folder it runs from.
int main(int argc, char** argv)
{
    using namespace platform::forms;
    Application app(
        std::string(installer::uninstall::k_program_name), command_line_of(argc, argv), OnRuntimeError::end_program);
    return app.run([] { form<installer::uninstall::Form1>().show(); });
}
