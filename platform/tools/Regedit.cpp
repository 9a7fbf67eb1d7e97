/*
 * Reads the arguments: /s in any letter case sets silent, the first other argument names the file,
 * and later ones are dropped. The silent path imports without building an Application and turns
 * any platform::Error into status 1. Otherwise the Application asks first, imports only on Yes,
 * and reports either outcome in a message box.
 */
#include "platform/error/Error.h"
#include "platform/forms/Application.h"
#include "platform/forms/Services.h"
#include "platform/registry/RegistryStore.h"
#include "platform/text/Utf8.h"

#include <string>
#include <vector>

// regedit: the registry editor's import. "regedit /s FILE" imports a registry
// script without a word (exit status 1 when it cannot); "regedit FILE" asks
// first and reports the result in message boxes.
int main(int argc, char** argv)
{
    using namespace platform::forms;
    bool silent = false;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (platform::text::equal_ignoring_case(argument, "/s"))
            silent = true;
        else if (file.empty())
            file = argument;
    }
    // No Application is made on this path, so nothing is shown.
    if (silent) {
        try {
            platform::registry::import_registry_file(file);
            return 0;
        } catch (const platform::Error&) {
            return 1;
        }
    }
    Application app("Registry Editor", command_line_of(argc, argv), OnRuntimeError::end_program);
    return app.run([&file] {
        // Without a file, the run ends before asking anything.
        if (file.empty())
            return;
        if (message_box("Are you sure you want to add the information in " + file + " to the registry?",
                Buttons::yes_no, Icon::question)
            != Answer::yes)
            return;
        try {
            platform::registry::import_registry_file(file);
            message_box("Information in " + file + " has been successfully entered into the registry.", Buttons::ok,
                Icon::information);
        } catch (const platform::Error&) {
            // Every platform::Error gives this same text, whatever its cause.
            message_box("Cannot import " + file
                    + ": The specified file is not a registry script. You can only import binary registry files from "
                      "within the registry editor.",
                Buttons::ok, Icon::critical);
        }
    });
}
