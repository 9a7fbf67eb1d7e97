#include "platform/registry/RegistryStore.h"

#include "platform/error/Error.h"
#include "platform/files/DrivePath.h"
#include "platform/files/FileContent.h"
#include "platform/registry/RegistryScript.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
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

// The stored registry as read from its file, and what is wrong with the file
// when it cannot be the registry this store wrote (the registry is then empty).
struct StoreReading {
    Registry registry;
    std::string damage;
};

// What is wrong with the bytes of the store, empty when nothing is. The store
// writes every line in full and whole, each ending in CR LF, so a line it
// cannot read or a last line without its end means damage.
std::string damage_in(const std::string& bytes, Registry& registry)
{
    if (bytes.empty())
        return "it is empty";
    try {
        std::size_t unread = import_registry_script(registry, script_text(bytes));
        if (unread > 0)
            return std::to_string(unread) + (unread == 1 ? " line" : " lines") + " cannot be read";
    } catch (const Error&) {
        return "it does not start with a registry header";
    }
    if (!bytes.ends_with("\r\n"))
        return "it ends in the middle of a line";
    return {};
}

StoreReading read_unlocked()
{
    StoreReading reading;
    std::ifstream in(registry_file(), std::ios::binary);
    if (!in)
        return reading;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    reading.damage = damage_in(bytes, reading.registry);
    if (!reading.damage.empty())
        reading.registry = Registry();
    return reading;
}

// Keeps the damaged store aside, under a name of its own, and says so; the
// registry goes on from empty.
void set_aside(const std::string& damage)
{
    std::string file = registry_file();
    std::string aside = file + ".damaged";
    for (int copy = 1; std::filesystem::exists(aside); ++copy)
        aside = file + ".damaged" + std::to_string(copy);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error)
        throw Error(error_number::permission_denied, "Registry");
    std::cerr << "The registry file " << file << " is damaged (" << damage << "): it is kept as " << aside
              << ", and the registry starts again empty.\n";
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
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error)
        throw Error(error_number::permission_denied, "Registry");
}

} // namespace

std::string registry_file()
{
    return (std::filesystem::path(files::root_folder()) / "registry.reg").string();
}

Registry read_registry()
{
    {
        RegistryLock lock(LOCK_SH);
        StoreReading reading = read_unlocked();
        if (reading.damage.empty())
            return std::move(reading.registry);
    }
    // A damaged store is set aside under the lock that changes the store.
    Registry registry;
    update_registry([&registry](const Registry& stored) { registry = stored; });
    return registry;
}

void update_registry(const std::function<void(Registry&)>& change)
{
    RegistryLock lock(LOCK_EX);
    StoreReading reading = read_unlocked();
    if (!reading.damage.empty())
        set_aside(reading.damage);
    change(reading.registry);
    write_unlocked(reading.registry);
}

void import_registry_file(std::string_view path)
{
    std::string text = script_text(files::read_file(path));
    update_registry([&text](Registry& registry) { import_registry_script(registry, text); });
}

} // namespace platform::registry
