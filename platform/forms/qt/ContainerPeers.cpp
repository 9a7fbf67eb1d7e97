/*
 * Peers for the frame, picture box, image, cool bar and fallback panel. Each constructor creates
 * its Qt widget under the model's parent and calls apply_all. Each apply handles only the aspects
 * its widget shows and ignores the rest. The cool bar and the panel have no apply, so nothing
 * changes them after construction.
 */
#include "platform/forms/qt/ContainerPeers.h"

#include "platform/forms/CoolBar.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/qt/Picture.h"
#include "platform/forms/qt/QtText.h"

#include <QGroupBox>

namespace platform::forms::qt {

FramePeer::FramePeer(Frame& frame)
    : WidgetPeer(frame, new QGroupBox(parent_widget(frame)))
    , m_frame(frame)
{
    apply_all();
}

void FramePeer::apply(Aspect aspect)
{
    if (aspect == Aspect::caption)
        static_cast<QGroupBox*>(widget())->setTitle(to_qstring(m_frame.Caption()));
}

PictureBoxPeer::PictureBoxPeer(PictureBox& box)
    : WidgetPeer(box, new PictureFrame(parent_widget(box)))
    , m_box(box)
{
    apply_all();
}

void PictureBoxPeer::apply(Aspect aspect)
{
    auto* frame = static_cast<PictureFrame*>(widget());
    // The picture box shows its picture unstretched. BorderStyle 1 gives a sunken panel, and any
    // other value gives no frame.
    if (aspect == Aspect::picture)
        frame->set_picture(Picture(m_box.Picture()), false);
    else if (aspect == Aspect::style)
        frame->setFrameStyle(m_box.BorderStyle() == 1 ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
}

ImagePeer::ImagePeer(Image& image)
    : WidgetPeer(image, new PictureFrame(parent_widget(image)))
    , m_image(image)
{
    apply_all();
}

void ImagePeer::apply(Aspect aspect)
{
    // A style change sets the picture again, since the Stretch flag goes in with the picture.
    if (aspect == Aspect::picture || aspect == Aspect::style)
        static_cast<PictureFrame*>(widget())->set_picture(Picture(m_image.Picture()), m_image.Stretch());
}

CoolBarPeer::CoolBarPeer(CoolBar& bar)
    : WidgetPeer(bar, new QFrame(parent_widget(bar)))
{
    // The raised panel is set only once, because CoolBarPeer has no apply for later aspect
    // changes.
    static_cast<QFrame*>(widget())->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    apply_all();
}

PanelPeer::PanelPeer(Control& control)
    : WidgetPeer(control, new QFrame(parent_widget(control)))
{
    apply_all();
}

} // namespace platform::forms::qt
