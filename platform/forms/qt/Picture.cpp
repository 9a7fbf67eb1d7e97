#include "platform/forms/qt/Picture.h"

#include "platform/files/DrivePath.h"
#include "platform/forms/qt/QtText.h"

#include <QPainter>

namespace platform::forms::qt {

QPixmap load_picture(std::string_view name)
{
    if (name.empty())
        return {};
    return QPixmap(to_qstring(platform::files::native_path(name)));
}

void PictureFrame::set_picture(const QPixmap& picture, bool stretch)
{
    m_picture = picture;
    m_stretch = stretch;
    update();
}

void PictureFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    if (m_stretch)
        painter.drawPixmap(contentsRect(), m_picture);
    else
        painter.drawPixmap(contentsRect().topLeft(), m_picture);
}

} // namespace platform::forms::qt
