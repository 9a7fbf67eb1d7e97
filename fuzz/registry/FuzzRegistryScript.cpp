// Whatever a registry script holds, the registry it gives is written out as a
// script that every line of reads back, to the same registry: the store keeps
// exactly what was imported. The input follows a header and a key line, so that
// its lines are values from the start.
#include "platform/error/Error.h"
#include "platform/registry/Registry.h"
#include "platform/registry/RegistryScript.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace platform::registry;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const char* header : { "Windows Registry Editor Version 5.00\r\n[HKEY_CURRENT_USER\\F]\r\n",
             "REGEDIT4\r\n[HKEY_CURRENT_USER\\F]\r\n" }) {
        Registry registry;
        try {
            import_registry_script(registry, script_text(header + bytes));
        } catch (const platform::Error&) {
            std::abort(); // the header is there
        }
        Registry copy;
        if (import_registry_script(copy, script_text(registry.export_text())) != 0 || !(copy == registry))
            std::abort();
    }
    return 0;
}
