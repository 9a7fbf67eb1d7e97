#include "platform/files/FileContent.h"

#include "platform/error/Error.h"
#include "platform/files/AttributeStore.h"
#include "platform/files/Attributes.h"
#include "platform/files/FileError.h"
#include "platform/files/FileName.h"
#include "platform/files/FileOperations.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform::files {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// The links a symbolic link may pass through before it counts as a loop.
constexpr int k_most_links = 40;

void write_all(int fd, std::string_view bytes, const std::string& native)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t count = write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw_system_error(errno, native);
        }
        done += static_cast<std::size_t>(count);
    }
}

// The file a native path names with its symbolic links followed, also a link to
// a file that does not exist yet; a relative link counts from the link's folder.
std::string linked_file(std::string native)
{
    for (int link = 0; link < k_most_links; ++link) {
        struct stat info {};
        if (lstat(native.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return native;
        std::string target(static_cast<std::size_t>(info.st_size) + 1, '\0');
        ssize_t length = readlink(native.c_str(), target.data(), target.size());
        if (length < 0)
            throw_system_error(errno, native);
        target.resize(static_cast<std::size_t>(length));
        if (!target.starts_with('/'))
            target = native.substr(0, native.find_last_of('/') + 1) + target;
        native = target;
    }
    throw_file_error(error_number::path_file_access);
}

// Creates a new file beside native under a name nothing else has (native
// followed by ".~", the saving process's number, "-" and eight hexadecimal
// digits: page.html.~4242-1f3e5a7c) and gives its descriptor.
int create_beside(const std::string& native, std::string& name)
{
    std::random_device entropy;
    for (;;) {
        char suffix[48];
        std::snprintf(suffix, sizeof suffix, ".~%ld-%08x", static_cast<long>(getpid()),
            static_cast<unsigned>(entropy()));
        name = native + suffix;
        int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST && errno != EINTR)
            throw_system_error(errno, name);
    }
}

// The process that made name as a temporary file of file (create_beside); 0
// when name is no such file.
pid_t saving_process(std::string_view name, std::string_view file)
{
    if (!name.starts_with(file) || !name.substr(file.size()).starts_with(".~"))
        return 0;
    name.remove_prefix(file.size() + 2);
    std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || name.size() - dash - 1 != 8)
        return 0;
    for (char c : name.substr(dash + 1)) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return 0;
    }
    long process = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + dash, process);
    if (error != std::errc() || end != name.data() + dash || process <= 0)
        return 0;
    return static_cast<pid_t>(process);
}

// Removes the temporary files that saves of native left behind when their
// process ended before the save did (a save killed mid-way). Those of a running
// process, a save going on at this moment among them, stay.
void remove_abandoned_temporaries(const std::string& native)
{
    std::size_t slash = native.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : native.substr(0, slash);
    std::string file = native.substr(slash == std::string::npos ? 0 : slash + 1);
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return;
    std::vector<std::string> abandoned;
    while (const dirent* entry = readdir(dir)) {
        pid_t process = saving_process(entry->d_name, file);
        if (process > 0 && kill(process, 0) != 0 && errno == ESRCH)
            abandoned.emplace_back(entry->d_name);
    }
    closedir(dir);
    for (const std::string& name : abandoned)
        unlink((folder + "/" + name).c_str());
}

}  // namespace

std::string read_file(std::string_view path)
{
    std::string native = checked_native_path(path);
    Descriptor file(open(native.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        throw_system_error(errno, native);
    struct stat info {};
    if (fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw_file_error(error_number::path_file_access);
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t count = read(file.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw_file_error(error_number::path_file_access);
        }
        if (count == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return bytes;
}

void write_file(std::string_view path, std::string_view bytes)
{
    std::string native = checked_native_path(path);
    struct stat info {};
    bool exists = stat(native.c_str(), &info) == 0;
    if (exists && (!S_ISREG(info.st_mode) || is_read_only(native)))
        throw_file_error(error_number::path_file_access);
    Descriptor file(open(native.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.get() < 0)
        throw_system_error(errno, native);
    if (!exists)
        forget_attributes(native);
    write_all(file.get(), bytes, native);
}

void save_file(std::string_view path, std::string_view bytes)
{
    std::string target = linked_file(checked_native_path(path));
    struct stat info {};
    if (stat(target.c_str(), &info) == 0 && (!S_ISREG(info.st_mode) || is_read_only(target)))
        throw_file_error(error_number::path_file_access);
    remove_abandoned_temporaries(target);
    std::string temporary;
    Descriptor file(create_beside(target, temporary));
    try {
        write_all(file.get(), bytes, target);
        if (fsync(file.get()) != 0)
            throw_system_error(errno, target);
        replace_file(temporary, target);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
}

}  // namespace platform::files
