// A test host for the OS version control: registers or unregisters a server,
// or creates "os.version" by name and calls one member through its dispatch
// interface.
//
//   velmora-host -register FILE
//   velmora-host -unregister FILE
//   velmora-host MEMBER [ARGUMENT...]
//
// A result is printed as it stands (Booleans as True and False) followed by a
// line end; a failure as: error NUMBER "DESCRIPTION", with exit status 1.

#include "os-version-control/Identity.h"
#include "platform/com/Object.h"
#include "platform/com/SelfRegistration.h"
#include "platform/error/Error.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string value_text(const platform::com::Value& value)
{
    struct {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(std::int32_t n) const { return std::to_string(n); }
        std::string operator()(double d) const { return std::to_string(d); }
        std::string operator()(const std::string& s) const { return s; }
    } visitor;
    return std::visit(visitor, value);
}

int run(const std::vector<std::string>& arguments)
{
    if (arguments.size() == 2 && arguments[0] == "-register") {
        platform::com::register_server(arguments[1]);
        return 0;
    }
    if (arguments.size() == 2 && arguments[0] == "-unregister") {
        platform::com::unregister_server(arguments[1]);
        return 0;
    }
    platform::com::Object os = platform::com::create_object(velmora::identity::prog_id);
    std::vector<platform::com::Value> call_arguments(arguments.begin() + 1, arguments.end());
    std::cout << value_text(os.call(arguments[0], call_arguments)) << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) {
        std::cerr << "usage: velmora-host -register FILE | -unregister FILE | MEMBER [ARGUMENT...]\n";
        return 2;
    }
    try {
        return run(arguments);
    } catch (const platform::Error& error) {
        std::cout << "error " << error.number() << " \"" << error.description() << "\"\n";
        return 1;
    }
}
