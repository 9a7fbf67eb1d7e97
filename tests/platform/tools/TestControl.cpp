#include <cstdlib>
#include <fstream>

// A library with the self-registration entry points of a control, for the tests
// of the registration tool: each writes its name to TEST_CONTROL_OUTPUT.
namespace {

long note(const char* what)
{
    const char* output = std::getenv("TEST_CONTROL_OUTPUT");
    if (!output)
        return -1;
    std::ofstream(output, std::ios::app) << what << "\n";
    return 0;
}

} // namespace

extern "C" long DllRegisterServer()
{
    return note("DllRegisterServer");
}

extern "C" long DllUnregisterServer()
{
    return note("DllUnregisterServer");
}
