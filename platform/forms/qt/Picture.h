#pragma once

#include <QFrame>
#include <QPixmap>
#include <string_view>

namespace platform::forms::qt {

// A picture property's file: a drive path ("C:\Calyra\logo.bmp") or a native
// path. A null pixmap when there is no such picture.
QPixmap load_picture(std::string_view name);

// A frame that paints a picture at its top-left corner, or stretched over it.
class PictureFrame : public QFrame {
public:
    using QFrame::QFrame;

    void set_picture(const QPixmap& picture, bool stretch);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    bool m_stretch = false;
};

} // namespace platform::forms::qt
