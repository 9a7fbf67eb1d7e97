#pragma once

#include <QImage>
#include <QTextCharFormat>

namespace platform::dhtml {
class Element;
}

namespace platform::forms::qt::designview {

// A picture of a form field (text box, button, check box, list, text area) or
// of an embedded object, as the page would show it, in the text's format.
QImage field_picture(const dhtml::Element& field, const QTextCharFormat& format);
// The crossed box that keeps the place of a picture that cannot be read.
QImage missing_picture(int width, int height);

}  // namespace platform::forms::qt::designview
