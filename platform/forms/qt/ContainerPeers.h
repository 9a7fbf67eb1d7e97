#pragma once

#include "platform/forms/qt/WidgetPeer.h"

namespace platform::forms {
class CoolBar;
class Frame;
class Image;
class PictureBox;
} // namespace platform::forms

// The controls that hold others or only show something: a frame, a picture box,
// an image, a cool bar, and the panel that stands for a kind this backend does not
// know. A click on them raises Click on the mouse release.
namespace platform::forms::qt {

class FramePeer : public WidgetPeer {
public:
    explicit FramePeer(Frame& frame);
    bool clicks_on_release() const override { return true; }

protected:
    void apply(Aspect aspect) override;

private:
    Frame& m_frame;
};

class PictureBoxPeer : public WidgetPeer {
public:
    explicit PictureBoxPeer(PictureBox& box);
    bool clicks_on_release() const override { return true; }

protected:
    void apply(Aspect aspect) override;

private:
    PictureBox& m_box;
};

class ImagePeer : public WidgetPeer {
public:
    explicit ImagePeer(Image& image);
    bool clicks_on_release() const override { return true; }

protected:
    void apply(Aspect aspect) override;
    bool fills_background() const override { return false; }

private:
    Image& m_image;
};

// The bands' children stand where the model places them, on a raised panel.
class CoolBarPeer : public WidgetPeer {
public:
    explicit CoolBarPeer(CoolBar& bar);
    bool clicks_on_release() const override { return true; }
};

class PanelPeer : public WidgetPeer {
public:
    explicit PanelPeer(Control& control);
    bool clicks_on_release() const override { return true; }
};

} // namespace platform::forms::qt
