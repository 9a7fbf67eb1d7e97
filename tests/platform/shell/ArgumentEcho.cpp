#include <cstdlib>
#include <filesystem>
#include <fstream>

// A program for the tests of program starts: writes its arguments, one a line,
// then its current folder, its window style, its command tail and its script
// ("(none)" when unset) to the file ARGUMENT_ECHO_OUTPUT names; its exit status
// is the number of its arguments.
int main(int argc, char** argv)
{
    const char* output = std::getenv("ARGUMENT_ECHO_OUTPUT");
    if (!output)
        return 100;
    auto setting = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? value : "(none)";
    };
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    for (int i = 1; i < argc; ++i)
        out << argv[i] << "\n";
    out << "cwd " << std::filesystem::current_path().string() << "\n";
    out << "style " << setting("TESSARY_WINDOW_STYLE") << "\n";
    out << "tail " << setting("TESSARY_COMMAND_TAIL") << "\n";
    out << "script " << setting("FORMS_SCRIPT") << "\n";
    return argc - 1;
}
