#include "installer/file-types/Form1.h"
#include "platform/forms/Application.h"

// vantrel32: registers the editor's document types; a run-time error ends it.
int main(int argc, char** argv)
{
    using namespace platform::forms;
    Application app(
        std::string(installer::file_types::k_program_name), command_line_of(argc, argv), OnRuntimeError::end_program);
    return app.run([] { form<installer::file_types::Form1>().show(); });
}
