#include "platform/registry/RegistryStore.h"

#include "platform/error/Error.h"
#include "platform/files/DrivePath.h"
#include "platform/files/FileContent.h"
#include "platform/registry/RegistryScript.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <unistd.h>

namespace platform::registry {

namespace {

// Holds the registry lock while it lives.
class RegistryLock {
public:
    explicit RegistryLock(int operation)
    {
        std::filesystem::path root = files::root_folder();
        std::error_code ignored;
        std::filesystem::create_directories(root, ignored);
        m_descriptor = open((root / "registry.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_descriptor < 0)
            throw Error(error_number::permission_denied, "Registry");
        while (flock(m_descriptor, operation) != 0) {
            if (errno != EINTR) {
                close(m_descriptor);
                throw Error(error_number::permission_denied, "Registry");
            }
        }
    }
    ~RegistryLock() { close(m_descriptor); }
    RegistryLock(const RegistryLock&) = delete;
    RegistryLock& operator=(const RegistryLock&) = delete;

private:
    int m_descriptor = -1;
};

Registry read_unlocked()
{
    Registry registry;
    std::ifstream in(registry_file(), std::ios::binary);
    if (!in)
        return registry;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    import_registry_script(registry, script_text(bytes));
    return registry;
}

void write_unlocked(const Registry& registry)
{
    std::string target = registry_file();
    std::string temporary = target + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << registry.export_text();
        if (!out.flush())
            throw Error(error_number::permission_denied, "Registry");
    }
    std::filesystem::rename(temporary, target);
}

} // namespace

std::string registry_file()
{
    return (std::filesystem::path(files::root_folder()) / "registry.reg").string();
}

Registry read_registry()
{
    RegistryLock lock(LOCK_SH);
    return read_unlocked();
}

void update_registry(const std::function<void(Registry&)>& change)
{
    RegistryLock lock(LOCK_EX);
    Registry registry = read_unlocked();
    change(registry);
    write_unlocked(registry);
}

void import_registry_file(std::string_view path)
{
    std::string text = script_text(files::read_file(path));
    update_registry([&text](Registry& registry) { import_registry_script(registry, text); });
}

} // namespace platform::registry
