/*
 * Keeps only the current folder; the subfolders are read again from drive_folders on every
 * ListCount, List and choose call, so they follow the disk as it is now. set_Path normalises the
 * text, checks that the folder exists, and on a change notifies the value and the list and raises
 * Change. choose matches a subfolder by name or full path, and otherwise accepts any existing
 * drive path.
 */
#include "platform/forms/DirListBox.h"

#include "platform/error/Error.h"
#include "platform/forms/DriveFolders.h"
#include "platform/forms/Members.h"
#include "platform/text/Utf8.h"

namespace platform::forms {

namespace {

std::string normalised(std::string_view path)
{
    // "c:" and "d: [data]" both become a root with a backslash, such as "d:\".
    if (path.size() >= 2 && path[1] == ':' && (path.size() == 2 || path[2] == ' '))
        return std::string(path.substr(0, 2)) + "\\";
    std::string result(path);
    // Trailing separators go, but a three-character root such as "C:\" keeps its backslash because
    // the loop stops at size 3: "C:\Temp\" becomes "C:\Temp".
    while (result.size() > 3 && (result.back() == '\\' || result.back() == '/'))
        result.pop_back();
    return result;
}

std::string joined(const std::string& folder, const std::string& name)
{
    // A root already ends in a backslash: "C:\" and "Temp" give "C:\Temp", while "C:\Temp" and "A"
    // give "C:\Temp\A".
    return folder.ends_with('\\') ? folder + name : folder + "\\" + name;
}

}  // namespace

void DirListBox::reset()
{
    Control::reset();
    set_BackColor(white);
    m_path = "C:\\";
}

void DirListBox::set_Path(std::string_view path)
{
    std::string chosen = normalised(path);
    // The check comes before the comparison and before any state changes, so setting the current
    // path again still throws once that folder is gone.
    if (!drive_folders::native_folder(chosen))
        throw Error(error_number::path_not_found);
    // The comparison is exact, so "C:\temp" against "C:\Temp" counts as a change and raises
    // Change.
    if (chosen == m_path)
        return;
    m_path = chosen;
    changed(Aspect::value);
    changed(Aspect::list);
    raise(Change);
}

std::vector<std::string> DirListBox::subfolders() const
{
    std::vector<std::string> paths;
    for (const auto& name : drive_folders::subfolders(m_path))
        paths.push_back(joined(m_path, name));
    return paths;
}

int DirListBox::ListCount() const
{
    return static_cast<int>(subfolders().size());
}

std::string DirListBox::List(int index) const
{
    auto paths = subfolders();
    // List counts from 0, unlike CoolBar's Bands.
    if (index < 0 || index >= static_cast<int>(paths.size()))
        throw Error(error_number::invalid_array_index);
    return paths[static_cast<std::size_t>(index)];
}

bool DirListBox::choose(std::string_view item)
{
    for (const auto& path : subfolders()) {
        // The name is the text after the last backslash: "C:\Temp\A" gives "A". Both the name and
        // the full path are compared ignoring case.
        std::string_view name = std::string_view(path).substr(path.rfind('\\') + 1);
        if (platform::text::equal_ignoring_case(name, item) || platform::text::equal_ignoring_case(path, item)) {
            set_Path(path);
            return true;
        }
    }
    // The test matches set_Path's own check, so set_Path does not throw here for an item that
    // passed it.
    if (item.size() >= 2 && item[1] == ':' && drive_folders::native_folder(normalised(item))) {
        set_Path(item);
        return true;
    }
    return false;
}

namespace {

constexpr Property<DirListBox> k_properties[] = {
    { "Path", read<&DirListBox::Path>, write<&DirListBox::set_Path> },
    { "ListCount", read<&DirListBox::ListCount> },
};

}  // namespace

Value DirListBox::get(std::string_view property) const
{
    if (auto value = get_property(k_properties, *this, property))
        return *value;
    // "List(0)" is the first subfolder; an index out of range throws instead of falling through to
    // Control.
    if (auto index = indexed_member(property, "List"))
        return List(*index);
    return Control::get(property);
}

void DirListBox::set(std::string_view property, const Value& value)
{
    if (!set_property(k_properties, *this, property, value))
        Control::set(property, value);
}

}  // namespace platform::forms
