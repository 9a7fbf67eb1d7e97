#include <cstdlib>
#include <filesystem>
#include <fstream>

// A program for the tests of program starts: writes its arguments, one a line,
// then its current folder and its window style to the file ARGUMENT_ECHO_OUTPUT
// names; its exit status is the number of its arguments.
int main(int argc, char** argv)
{
    const char* output = std::getenv("ARGUMENT_ECHO_OUTPUT");
    if (!output)
        return 100;
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    for (int i = 1; i < argc; ++i)
        out << argv[i] << "\n";
    const char* style = std::getenv("TESSARY_WINDOW_STYLE");
    out << "cwd " << std::filesystem::current_path().string() << "\n";
    out << "style " << (style ? style : "") << "\n";
    return argc - 1;
}
