#include "installer/setup/Form1.h"
#include "installer/setup/Setup.h"
#include "platform/forms/Application.h"

// setup: installs the editor from the setup media, its current folder.
int main(int argc, char** argv)
{
    using namespace platform::forms;
    Application app(
        std::string(installer::setup::k_program_name), command_line_of(argc, argv), OnRuntimeError::end_program);
    return app.run([] { form<installer::setup::Form1>().show(); });
}
