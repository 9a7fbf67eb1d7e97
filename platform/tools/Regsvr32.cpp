#include "platform/com/ObjectError.h"
#include "platform/com/SelfRegistration.h"
#include "platform/error/Error.h"
#include "platform/forms/Application.h"
#include "platform/forms/Services.h"
#include "platform/shell/ProgramSearch.h"
#include "platform/text/Utf8.h"

#include <string>

// regsvr32: the control registration tool. "regsvr32 [/s] [/u] FILE" loads the
// library FILE (found like a program, ".ocx" and ".dll" files included) and calls
// its DllRegisterServer (DllUnregisterServer with /u). /s keeps every message
// back. Exit status: 0 success, 3 the library does not load, 4 it lacks the entry
// point, 5 the entry point reports a failure.
int main(int argc, char** argv)
{
    using namespace platform::forms;
    bool silent = false;
    bool unregister = false;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (platform::text::equal_ignoring_case(argument, "/s"))
            silent = true;
        else if (platform::text::equal_ignoring_case(argument, "/u"))
            unregister = true;
        else if (file.empty())
            file = argument;
    }
    const char* entry_name = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    std::string message = std::string(entry_name) + " in " + file + " succeeded.";
    int status = 0;
    std::string library = platform::shell::find_program(file);
    try {
        if (library.empty())
            throw platform::Error(platform::com::error_number::dll_load, entry_name);
        unregister ? platform::com::unregister_server(library) : platform::com::register_server(library);
    } catch (const platform::Error& error) {
        if (error.number() == platform::com::error_number::dll_load) {
            message = "LoadLibrary(\"" + file + "\") failed - The specified module could not be found.";
            status = 3;
        } else if (error.number() == platform::com::error_number::dll_function_not_found) {
            message = file + " was loaded, but the " + entry_name + " entry point was not found.";
            status = 4;
        } else {
            message = std::string(entry_name) + " in " + file + " failed.";
            status = 5;
        }
    }
    if (silent)
        return status;
    Application app("RegSvr32", command_line_of(argc, argv), OnRuntimeError::end_program);
    app.run([&] { message_box(message, Buttons::ok, status == 0 ? Icon::information : Icon::critical); });
    return status;
}
