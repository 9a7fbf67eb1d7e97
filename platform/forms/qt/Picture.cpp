/*
 * Loads a named picture from the program's SVG resources, the icon theme or an image file, tried
 * in that order, and draws it as pixmaps and icons at any size. PictureFrame paints one and caches
 * the pixmap drawn for its current size. choose_icon_theme sets where theme icons are looked up,
 * so it must run before a picture can find a theme icon.
 */
#include "platform/forms/qt/Picture.h"

#include "platform/files/DrivePath.h"
#include "platform/forms/qt/QtText.h"

#include <QFile>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>

namespace platform::forms::qt {

namespace {

// The icon theme's toolbar size: its action icons are drawn for it.
constexpr int k_theme_icon_size = 22;

} // namespace

Picture::Picture(std::string_view name)
{
    if (name.empty())
        return;
    QString own = QStringLiteral(":/pictures/") + to_qstring(name) + QStringLiteral(".svg");
    if (QFile::exists(own)) {
        m_drawing = std::make_shared<QSvgRenderer>(own);
        // An unreadable resource leaves the size empty, so the picture is null and the theme and
        // files are not tried.
        if (m_drawing->isValid())
            m_size = m_drawing->defaultSize();
        return;
    }
    if (QIcon::hasThemeIcon(to_qstring(name))) {
        m_theme_icon = QIcon::fromTheme(to_qstring(name));
        m_size = QSize(k_theme_icon_size, k_theme_icon_size);
        return;
    }
    // Last, the name is read as a file path. A file Qt cannot load gives an empty size and so a
    // null picture.
    m_bitmap = QPixmap(to_qstring(platform::files::native_path(name)));
    m_size = m_bitmap.size();
}

QPixmap Picture::pixmap(QSize size) const
{
    if (is_null() || size.isEmpty())
        return {};
    if (m_drawing) {
        QPixmap drawn(size);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        // The drawing fills the whole pixmap, whatever its proportions.
        m_drawing->render(&painter);
        return drawn;
    }
    if (!m_bitmap.isNull())
        return size == m_bitmap.size() ? m_bitmap
                                       : m_bitmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A theme icon may come back smaller than asked, keeping its proportions.
    return m_theme_icon.pixmap(size);
}

QIcon Picture::icon() const
{
    if (is_null())
        return {};
    if (!m_theme_icon.isNull())
        return m_theme_icon;
    QIcon icon(pixmap());
    if (m_drawing) {
        // The extra sizes let QIcon pick a sharp SVG rendering instead of scaling one pixmap.
        for (int side : { 16, 24, 32, 48, 64, 128 })
            icon.addPixmap(pixmap(QSize(side, side)));
    }
    return icon;
}

void choose_icon_theme()
{
    // Some platforms (the offscreen one) search no folder: add the icons folders
    // of the freedesktop data folders.
    QStringList folders = QIcon::themeSearchPaths();
    for (const QString& folder : QStandardPaths::locateAll(
             QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory)) {
        // The existing search folders keep their order, and each found folder is added after them
        // only once.
        if (!folders.contains(folder))
            folders << folder;
    }
    QIcon::setThemeSearchPaths(folders);
    QIcon::setThemeName(QStringLiteral("oxygen"));
}

void PictureFrame::set_picture(const Picture& picture, bool stretch)
{
    m_picture = picture;
    m_stretch = stretch;
    m_drawn = QPixmap();
    m_drawn_size = QSize();
    update();
}

void PictureFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_picture.is_null())
        return;
    QRect area = contentsRect();
    QSize size = m_stretch ? area.size() : m_picture.size();
    // The pixmap is drawn again only when the size to draw changes, as when a stretched frame is
    // resized.
    if (m_drawn_size != size) {
        m_drawn = m_picture.pixmap(size);
        m_drawn_size = size;
    }
    QPainter painter(this);
    painter.drawPixmap(area.topLeft(), m_drawn);
}

} // namespace platform::forms::qt
