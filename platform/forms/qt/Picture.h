#pragma once

#include <QFrame>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <memory>
#include <string_view>

class QSvgRenderer;

namespace platform::forms::qt {

// A picture as a Picture or Icon property names it: one of the program's own
// pictures (the resource ":/pictures/NAME.svg", drawn by Qt's SVG module at any
// size), an icon of the icon theme (at the theme's toolbar size), or an image
// file (a drive path or a native path). Null when the name is empty or names
// none of them.
class Picture {
public:
    Picture() = default;
    explicit Picture(std::string_view name);

    bool is_null() const { return m_size.isEmpty(); }
    // The size it shows at when nothing stretches it, in pixels.
    QSize size() const { return m_size; }
    // The picture drawn at a size (an icon keeps its proportions).
    QPixmap pixmap(QSize size) const;
    QPixmap pixmap() const { return pixmap(m_size); }
    // For buttons and windows: the picture at its own size and at the usual
    // icon sizes.
    QIcon icon() const;

private:
    std::shared_ptr<QSvgRenderer> m_drawing;
    QIcon m_theme_icon;
    QPixmap m_bitmap;
    QSize m_size;
};

// The icon theme that pictures' names are looked up in. No desktop chooses one
// here, so the backend does.
void choose_icon_theme();

// A frame that paints a picture at its top-left corner, or stretched over it.
class PictureFrame : public QFrame {
public:
    using QFrame::QFrame;

    void set_picture(const Picture& picture, bool stretch);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture m_picture;
    bool m_stretch = false;
    // The picture as last drawn for a size, kept while the frame keeps its size.
    QPixmap m_drawn;
    QSize m_drawn_size;
};

} // namespace platform::forms::qt
