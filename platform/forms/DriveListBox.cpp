/*
 * Holds one drive as "x:" and reads the drive letters from drive_folders on every call, so
 * ListCount, List and ListIndex follow the drives that exist now. set_Drive and choose look only
 * at the first character, lowered, and check it against those letters. On a change set_Drive
 * notifies the value and raises Change.
 */
#include "platform/forms/DriveListBox.h"

#include "platform/error/Error.h"
#include "platform/forms/DriveFolders.h"
#include "platform/forms/Members.h"
#include "platform/text/AsciiCase.h"

#include <algorithm>

namespace platform::forms {

void DriveListBox::reset()
{
    Control::reset();
    set_BackColor(white);
    auto letters = drive_folders::letters();
    // The default is c: when c exists or when no drive exists at all; otherwise it is the first
    // letter found, so the letters {d, e} give "d:".
    char first = letters.empty() || std::find(letters.begin(), letters.end(), 'c') != letters.end() ? 'c' : letters.front();
    m_drive = std::string(1, first) + ":";
}

void DriveListBox::set_Drive(std::string_view drive)
{
    auto letters = drive_folders::letters();
    // Only drive[0] matters: "D: [data]" and "dx" both select d. An empty text throws.
    if (drive.empty() || std::find(letters.begin(), letters.end(), text::ascii_lower(drive[0])) == letters.end())
        throw Error(error_number::device_unavailable);
    std::string chosen = std::string(1, text::ascii_lower(drive[0])) + ":";
    // Setting the same drive again raises no Change.
    if (chosen == m_drive)
        return;
    m_drive = chosen;
    changed(Aspect::value);
    raise(Change);
}

int DriveListBox::ListCount() const
{
    return static_cast<int>(drive_folders::letters().size());
}

std::string DriveListBox::List(int index) const
{
    auto letters = drive_folders::letters();
    if (index < 0 || index >= static_cast<int>(letters.size()))
        throw Error(error_number::invalid_array_index);
    return std::string(1, letters[static_cast<std::size_t>(index)]) + ":";
}

int DriveListBox::ListIndex() const
{
    auto letters = drive_folders::letters();
    auto found = std::find(letters.begin(), letters.end(), m_drive[0]);
    // Gives -1 when the current drive no longer exists, or when reset picked c: with no drives
    // present.
    return found == letters.end() ? -1 : static_cast<int>(found - letters.begin());
}

bool DriveListBox::choose(std::string_view item)
{
    auto letters = drive_folders::letters();
    // choose applies the same test as set_Drive, so it returns false for an unknown letter instead
    // of throwing, and the call to set_Drive below does not throw.
    if (item.empty() || std::find(letters.begin(), letters.end(), text::ascii_lower(item[0])) == letters.end())
        return false;
    set_Drive(item);
    return true;
}

namespace {

constexpr Property<DriveListBox> k_properties[] = {
    { "Drive", read<&DriveListBox::Drive>, write<&DriveListBox::set_Drive> },
    { "ListCount", read<&DriveListBox::ListCount> },
    { "ListIndex", read<&DriveListBox::ListIndex> },
};

}  // namespace

Value DriveListBox::get(std::string_view property) const
{
    if (auto value = get_property(k_properties, *this, property))
        return *value;
    // List counts from 0: with drives c and d, "List(1)" gives "d:".
    if (auto index = indexed_member(property, "List"))
        return List(*index);
    return Control::get(property);
}

void DriveListBox::set(std::string_view property, const Value& value)
{
    if (!set_property(k_properties, *this, property, value))
        Control::set(property, value);
}

}  // namespace platform::forms
