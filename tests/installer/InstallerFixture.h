#pragma once

#include "platform/files/AttributeStore.h"
#include "platform/files/Attributes.h"
#include "platform/richtext/RichTextBox.h"
#include "tests/platform/shell/TestRoot.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The installer programs run as processes under scripts, on a fresh drive C:.
namespace tessary_testing {

inline constexpr std::string_view k_entry = "C:\\htmlpath.bin";
inline constexpr std::string_view k_folder = "C:\\Program files\\Brenix HTML Editor";
inline constexpr std::string_view k_group
    = "C:\\Documents and Settings\\All Users\\Start Menu\\Brenix Corporation Torvane";

class InstallerTest : public ::testing::Test {
protected:
    // Writes the installation entry as setup writes it, with these attributes.
    void write_entry(std::string_view text, int attributes = 7)
    {
        if (entry_exists())
            platform::files::set_attributes(k_entry, 0);
        platform::richtext::RichTextBox box;
        box.set_Text(text);
        box.SaveFile(k_entry);
        platform::files::set_attributes(k_entry, attributes);
    }
    bool entry_exists() { return std::filesystem::exists(m_root.native(k_entry)); }
    int entry_attributes() { return platform::files::stored_attributes(m_root.native(k_entry)); }

    // Writes a file at a drive path.
    void put(std::string_view drive_path, std::string_view bytes = "x")
    {
        write_native(m_root.native(drive_path), bytes);
    }
    bool exists(std::string_view drive_path) { return std::filesystem::exists(m_root.native(drive_path)); }

    // Copies a built program to a drive path.
    void place(const std::filesystem::path& built, std::string_view drive_path) { put(drive_path, read_native(built)); }

    // Runs program (a native path) with the script's lines, in the current
    // folder folder (a drive path).
    tessary_test::ProgramRun run_script(
        const std::filesystem::path& program, const std::string& script, std::string_view folder = "C:\\")
    {
        write_native(m_root.path() / "test.script", script);
        return tessary_test::run_program(
            program, {}, m_root.native(folder), { "FORMS_SCRIPT=" + (m_root.path() / "test.script").string() });
    }

    TemporaryRoot m_root;
};

} // namespace tessary_testing
