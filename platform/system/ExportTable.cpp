/*
 * Reads a shared library's exported symbol names from its ELF file with pread, without mapping or
 * running it. ElfFile gives reads by offset that are checked against the file's size. read checks
 * the header against the running program's own header, walks the section headers, and rejects
 * position-independent programs by their dynamic section. For each dynamic symbol table, it
 * collects exported names from the table's linked string table. A bad header, section or table
 * fails the whole read; a single symbol with an unusable name is skipped.
 */
#include "platform/system/ExportTable.h"

#include <cstring>
#include <limits>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::system {

namespace {

// A file read by offset; every read is checked against its size.
class ElfFile {
public:
    explicit ElfFile(const std::string& native)
        : m_fd(open(native.c_str(), O_RDONLY | O_CLOEXEC))
    {
        struct stat status {};
        // A file that cannot be opened or stat'ed, or is not a regular file, keeps m_size 0, so
        // every nonempty read fails.
        if (m_fd >= 0 && fstat(m_fd, &status) == 0 && S_ISREG(status.st_mode))
            m_size = static_cast<std::uint64_t>(status.st_size);
    }
    ~ElfFile()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    ElfFile(const ElfFile&) = delete;
    ElfFile& operator=(const ElfFile&) = delete;

    // size bytes at offset; nullopt when they lie (partly) outside the file.
    std::optional<std::string> bytes(std::uint64_t offset, std::uint64_t size) const
    {
        // The order avoids overflow: once offset <= m_size holds, m_size - offset cannot wrap.
        // With m_size 100, offset 90 and size 20, 20 > 10 gives nullopt.
        if (offset > m_size || size > m_size - offset)
            return std::nullopt;
        std::string data(size, '\0');
        std::uint64_t done = 0;
        while (done < size) {
            ssize_t got = pread(m_fd, data.data() + done, size - done, static_cast<off_t>(offset + done));
            // 0 means the file ended before size bytes and negative means an error; both fail the
            // read.
            if (got <= 0)
                return std::nullopt;
            done += static_cast<std::uint64_t>(got);
        }
        return data;
    }

    template <typename Record>
    std::optional<Record> record(std::uint64_t offset) const
    {
        auto data = bytes(offset, sizeof(Record));
        if (!data)
            return std::nullopt;
        Record result;
        // Copying into a local record avoids reading a struct at an unaligned address inside the
        // string.
        std::memcpy(&result, data->data(), sizeof(Record));
        return result;
    }

private:
    int m_fd = -1;
    std::uint64_t m_size = 0;
};

// The ELF header of the running program: its class, byte order and machine
// are the ones a library must have to load here.
const std::optional<ElfW(Ehdr)>& own_header()
{
    // Read once; if the program's own file cannot be read, it stays nullopt and no library is ever
    // accepted.
    static const std::optional<ElfW(Ehdr)> header = ElfFile("/proc/self/exe").record<ElfW(Ehdr)>(0);
    return header;
}

bool is_library_for_this_system(const ElfW(Ehdr)& header)
{
    const auto& own = own_header();
    // e_shentsize must equal the size of the section headers read here, because the loop steps
    // through them by sizeof(ElfW(Shdr)).
    return own && std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0
        && header.e_ident[EI_CLASS] == own->e_ident[EI_CLASS] && header.e_ident[EI_DATA] == own->e_ident[EI_DATA]
        && header.e_machine == own->e_machine && header.e_type == ET_DYN && header.e_shentsize == sizeof(ElfW(Shdr));
}

// A symbol that a lookup by name finds: defined, global or weak, and visible.
bool is_exported(const ElfW(Sym)& symbol)
{
    unsigned binding = ELF64_ST_BIND(symbol.st_info);
    unsigned type = ELF64_ST_TYPE(symbol.st_info);
    unsigned visibility = ELF64_ST_VISIBILITY(symbol.st_other);
    // Section and file symbols are excluded because they name no code or data.
    return symbol.st_shndx != SHN_UNDEF && (binding == STB_GLOBAL || binding == STB_WEAK || binding == STB_GNU_UNIQUE)
        && (visibility == STV_DEFAULT || visibility == STV_PROTECTED) && type != STT_SECTION && type != STT_FILE;
}

// Whether the dynamic section marks the file as a position-independent
// program, which cannot be loaded as a library.
bool is_program(const ElfFile& file, const ElfW(Shdr)& dynamic)
{
    auto entries = file.bytes(dynamic.sh_offset, dynamic.sh_size);
    if (!entries)
        return false;
    for (std::size_t offset = 0; offset + sizeof(ElfW(Dyn)) <= entries->size(); offset += sizeof(ElfW(Dyn))) {
        ElfW(Dyn) entry;
        std::memcpy(&entry, entries->data() + offset, sizeof(entry));
        // DT_NULL ends the dynamic array; entries after it are not looked at.
        if (entry.d_tag == DT_NULL)
            break;
        // Programs and libraries both have type ET_DYN; DF_1_PIE in DT_FLAGS_1 is what tells a
        // position-independent program apart.
        if (entry.d_tag == DT_FLAGS_1 && (entry.d_un.d_val & DF_1_PIE))
            return true;
    }
    return false;
}

}  // namespace

std::optional<ExportTable> ExportTable::read(const std::string& native)
{
    ElfFile file(native);
    auto header = file.record<ElfW(Ehdr)>(0);
    if (!header || !is_library_for_this_system(*header))
        return std::nullopt;

    // Guards e_shoff plus the whole section-header array against wrapping, so the offsets computed
    // in the loop stay in order and out-of-file ones fail in bytes.
    if (header->e_shoff > std::numeric_limits<std::uint64_t>::max() - header->e_shnum * sizeof(ElfW(Shdr)))
        return std::nullopt;

    ExportTable table;
    // A file with no section headers gives an empty table, not a failure.
    for (std::uint64_t index = 0; index < header->e_shnum; ++index) {
        auto section = file.record<ElfW(Shdr)>(header->e_shoff + index * sizeof(ElfW(Shdr)));
        if (!section)
            return std::nullopt;
        // A program's dynamic section rejects the file even if symbols were already collected.
        if (section->sh_type == SHT_DYNAMIC && is_program(file, *section))
            return std::nullopt;
        if (section->sh_type != SHT_DYNSYM)
            continue;
        // sh_link is the index of the symbol table's string table section and must lie within the
        // section count.
        if (section->sh_entsize != sizeof(ElfW(Sym)) || section->sh_link >= header->e_shnum)
            return std::nullopt;
        auto strings_section = file.record<ElfW(Shdr)>(header->e_shoff + section->sh_link * sizeof(ElfW(Shdr)));
        if (!strings_section || strings_section->sh_type != SHT_STRTAB)
            return std::nullopt;
        auto symbols = file.bytes(section->sh_offset, section->sh_size);
        auto strings = file.bytes(strings_section->sh_offset, strings_section->sh_size);
        if (!symbols || !strings)
            return std::nullopt;
        for (std::size_t offset = 0; offset + sizeof(ElfW(Sym)) <= symbols->size(); offset += sizeof(ElfW(Sym))) {
            ElfW(Sym) symbol;
            std::memcpy(&symbol, symbols->data() + offset, sizeof(symbol));
            // st_name is an offset into the string table; an offset past its end skips the symbol.
            if (!is_exported(symbol) || symbol.st_name >= strings->size())
                continue;
            std::size_t end = strings->find('\0', symbol.st_name);
            // An empty name, or one with no terminator before the end of the table, is left out.
            if (end != std::string::npos && end > symbol.st_name)
                table.m_names.emplace(strings->substr(symbol.st_name, end - symbol.st_name));
        }
    }
    return table;
}

}  // namespace platform::system
