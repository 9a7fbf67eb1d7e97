#include "platform/files/FileContent.h"

#include "platform/error/Error.h"
#include "platform/files/AttributeStore.h"
#include "platform/files/Attributes.h"
#include "platform/files/FileError.h"
#include "platform/files/FileName.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace

std::string read_file(std::string_view path)
{
    std::string native = checked_native_path(path);
    Descriptor file(open(native.c_str(), O_RDONLY | O_CLOEXEC));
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
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t count = write(file.get(), bytes.data() + done, bytes.size() - done);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw_file_error(error_number::path_file_access);
        }
        done += static_cast<std::size_t>(count);
    }
}

}  // namespace platform::files
