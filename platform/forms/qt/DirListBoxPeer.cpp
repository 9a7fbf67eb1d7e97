/*
 * Shows the model folder list in a QListWidget. apply rebuilds the rows from the model's Path: one
 * row for each folder from the root down, then the model's List entries one level deeper. Each
 * row's full path is kept in m_row_paths at the same index. Activating a row, by double click or
 * by Enter once the model has seen the key, passes that row's path to the model through
 * input::choose. The arrow and paging keys move the widget's current row.
 */
#include "platform/forms/qt/DirListBoxPeer.h"

#include "platform/forms/DirListBox.h"
#include "platform/forms/UserInput.h"
#include "platform/forms/qt/QtText.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace platform::forms::qt {

namespace {

// "C:\", "C:\Program Files", "C:\Program Files\Tools" for "C:\Program Files\Tools".
std::vector<std::string> folders_down_to(const std::string& path)
{
    std::vector<std::string> folders;
    // A path with no backslash, such as "C:", is only a root, and the result is "C:\".
    std::size_t root_end = path.find('\\');
    if (root_end == std::string::npos)
        return { path + "\\" };
    folders.push_back(path.substr(0, root_end + 1));
    for (std::size_t next = path.find('\\', root_end + 1);; next = path.find('\\', next + 1)) {
        std::string folder = path.substr(0, next);
        // For "C:\Tools": root_end is 2 and "C:\" is already pushed. The only later cut,
        // "C:\Tools", has size 8, which is more than 3, so it is added. For "C:\" itself, the only
        // cut is the root, and it is not repeated.
        if (folder.size() > root_end + 1)
            folders.push_back(folder);
        if (next == std::string::npos)
            break;
    }
    return folders;
}

std::string name_of(const std::string& path)
{
    // "C:\" and other paths of three characters or fewer are shown whole. Other paths show the
    // part after the last backslash.
    if (path.size() <= 3)
        return path;
    return path.substr(path.rfind('\\') + 1);
}

} // namespace

DirListBoxPeer::DirListBoxPeer(DirListBox& folders)
    : WidgetPeer(folders, new QListWidget(parent_widget(folders)))
    , m_folders(folders)
{
    auto* rows = static_cast<QListWidget*>(widget());
    rows->setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(rows, &QListWidget::itemActivated, &m_context,
        [this, rows](QListWidgetItem* item) { open_row(rows->row(item)); });
    apply_all();
}

KeyRoute DirListBoxPeer::key_route(KeyStroke stroke) const
{
    switch (stroke.key) {
    case key::Up:
    case key::Down:
    case key::Home:
    case key::End:
    case key::PageUp:
    case key::PageDown:
        return KeyRoute::widget_with_events;
    default:
        return WidgetPeer::key_route(stroke);
    }
}

void DirListBoxPeer::after_model_key(KeyStroke stroke)
{
    if (stroke.key == key::Enter && stroke.shift == shift::none)
        open_row(static_cast<QListWidget*>(widget())->currentRow());
}

void DirListBoxPeer::open_row(int row)
{
    // Rows outside the recorded paths, and the row of the current folder, are ignored, so
    // activating the current folder asks nothing of the model.
    if (row < 0 || row >= static_cast<int>(m_row_paths.size())
        || m_row_paths[static_cast<std::size_t>(row)] == m_folders.Path())
        return;
    std::string path = m_row_paths[static_cast<std::size_t>(row)];
    input::choose(m_folders, path);
}

void DirListBoxPeer::apply(Aspect aspect)
{
    if (aspect != Aspect::value && aspect != Aspect::list)
        return;
    auto* rows = static_cast<QListWidget*>(widget());
    // Signals stay blocked so that clearing and refilling the rows does not activate a row.
    QSignalBlocker quiet(rows);
    rows->clear();
    m_row_paths.clear();
    // With no path, the list stays empty and no row is current.
    if (m_folders.Path().empty())
        return;
    std::vector<std::string> path = folders_down_to(m_folders.Path());
    int depth = 0;
    for (const auto& folder : path) {
        // Each level is indented by two spaces: the root gets none, and its first subfolder gets
        // two.
        rows->addItem(QString(depth * 2, u' ') + to_qstring(name_of(folder)));
        m_row_paths.push_back(folder);
        ++depth;
    }
    // The current row is the last path row, the current folder itself. folders_down_to always
    // gives at least the root, so this row is 0 or more.
    int current = rows->count() - 1;
    for (int i = 0; i < m_folders.ListCount(); ++i) {
        std::string folder = m_folders.List(i);
        // The List entries are taken as full paths: name_of shows the last part, and the whole
        // path goes into m_row_paths for open_row.
        rows->addItem(QString(depth * 2, u' ') + to_qstring(name_of(folder)));
        m_row_paths.push_back(folder);
    }
    rows->setCurrentRow(current);
}

} // namespace platform::forms::qt
