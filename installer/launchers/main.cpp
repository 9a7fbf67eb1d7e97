#include "installer/launchers/Form1.h"
#include "platform/forms/Application.h"

// loader / ostrevan: starts the editor or the uninstaller from the installation
// folder that the installation entry names.
int main(int argc, char** argv)
{
    using namespace platform::forms;
    Application app(
        std::string(installer::launchers::k_program_name), command_line_of(argc, argv), OnRuntimeError::end_program);
    return app.run([] { form<installer::launchers::Form1>().show(); });
}
