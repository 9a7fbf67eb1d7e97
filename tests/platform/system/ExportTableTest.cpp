/*
 * Tests ExportTable::read, which reads the exported names of a shared library from an ELF file and
 * gives none for anything that is no library for this system. Most cases start from the bytes of
 * the TEST_KERNEL32 library. They change one header field or byte with put, write the result into
 * the fixture's root and read it back. Damaged files must give a table or none without crashing.
 */
#include "platform/system/ExportTable.h"

#include "tests/platform/system/SystemFixture.h"

#include <cstddef>
#include <cstring>
#include <elf.h>
#include <fstream>
#include <sstream>

using platform::system::ExportTable;

namespace {

class ExportTableTest : public SystemFixture {
protected:
    // Reads the whole test library into a string, the base for every changed copy.
    static std::string library_bytes()
    {
        std::ifstream in(TEST_KERNEL32, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // Writes the bytes under the fixture's root and gives the path; a reused name overwrites the
    // file before it.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        std::string path = m_root + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

// Overwrites sizeof(Field) bytes at offset with value in host byte order; offset plus that size
// must lie within bytes.
template <typename Field>
void put(std::string& bytes, std::size_t offset, Field value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof(value));
}

}  // namespace

TEST_F(ExportTableTest, LibraryExportsItsOwnFunctions)
{
    // Lookups need the exact case and only find exported names, so malloc and the lower-case name
    // both miss.
    auto table = ExportTable::read(TEST_KERNEL32);
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->contains("GetVersionExA"));
    EXPECT_TRUE(table->contains("FreeLibrary"));
    EXPECT_FALSE(table->contains("malloc"));
    EXPECT_FALSE(table->contains("getversionexa"));
}

TEST_F(ExportTableTest, FilesThatAreNoLibraryForThisSystem)
{
    std::string library = library_bytes();
    auto changed = [&](auto change) {
        std::string bytes = library;
        change(bytes);
        return bytes;
    };
    // Each case breaks one condition: text that is no ELF file, an empty file, a cut after the
    // header or halfway, another machine, an executable instead of a shared object, a 32-bit
    // class, or a section table offset so large that adding to it would overflow.
    const std::pair<const char*, std::string> cases[] = {
        { "text", "MZ not a library at all" },
        { "empty", "" },
        { "header only", library.substr(0, sizeof(Elf64_Ehdr)) },
        { "half", library.substr(0, library.size() / 2) },
        { "other machine",
            changed([](std::string& b) { put<Elf64_Half>(b, offsetof(Elf64_Ehdr, e_machine), EM_ARM); }) },
        { "program", changed([](std::string& b) { put<Elf64_Half>(b, offsetof(Elf64_Ehdr, e_type), ET_EXEC); }) },
        { "other class", changed([](std::string& b) { b[EI_CLASS] = ELFCLASS32; }) },
        { "sections beyond the end",
            changed([](std::string& b) { put<Elf64_Off>(b, offsetof(Elf64_Ehdr, e_shoff), ~Elf64_Off { 0 } - 16); }) },
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(ExportTable::read(write("case.dll", bytes))) << name;
    // A missing file, a folder and the running test program are refused as well.
    EXPECT_FALSE(ExportTable::read(m_root + "/missing.dll"));
    EXPECT_FALSE(ExportTable::read(m_root));
    EXPECT_FALSE(ExportTable::read("/proc/self/exe")) << "a program";
}

// Every damaged byte of the headers gives a table or none, never a crash.
TEST_F(ExportTableTest, DamagedHeadersAreReadSafely)
{
    std::string library = library_bytes();
    // Each byte of the ELF header takes three values in turn. Results are ignored, so only a crash
    // fails the test.
    for (std::size_t offset = 0; offset < sizeof(Elf64_Ehdr); ++offset) {
        for (unsigned char value : { 0x00, 0x7f, 0xff }) {
            std::string bytes = library;
            bytes[offset] = static_cast<char>(value);
            ExportTable::read(write("damaged.dll", bytes));
        }
    }
    Elf64_Ehdr header;
    std::memcpy(&header, library.data(), sizeof(header));
    // From the section headers to the end of the file, every seventh byte is set to 0xff. e_shoff
    // is taken from the undamaged library in host order.
    for (std::size_t offset = header.e_shoff; offset < library.size(); offset += 7) {
        std::string bytes = library;
        bytes[offset] = static_cast<char>(0xff);
        ExportTable::read(write("damaged.dll", bytes));
    }
    SUCCEED();
}
