/*
 * Paints the pictures the design view shows for form fields and for images it cannot load. A
 * field's size comes from its attributes, its label or its text, and is clamped before painting.
 * Buttons get a grey face and a centred label, and other fields get a white box.
 */
#include "platform/forms/qt/designview/ObjectPictures.h"

#include "platform/dhtml/Element.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <charconv>
#include <string>

namespace platform::forms::qt::designview {

using dhtml::Element;
using dhtml::Node;
using dhtml::Tag;

namespace {

QString qstring(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int number_attribute(const Element& element, std::string_view name, int fallback)
{
    std::optional<std::string> value = element.attribute(name);
    if (!value)
        return fallback;
    int number = 0;
    auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
    // A missing or non-numeric attribute gives the fallback, so size="abc" gives 20.
    return error == std::errc() && end != value->data() ? number : fallback;
}

}  // namespace

QImage field_picture(const Element& field, const QTextCharFormat& format)
{
    QFont font("Arial");
    // Text is drawn at 10 points at most, and at 10 when the format has no size.
    font.setPointSizeF(std::min(format.fontPointSize() > 0 ? format.fontPointSize() : 10.0, 10.0));
    QFontMetrics metrics(font);
    // The type is compared in lower case and defaults to text.
    std::string type = field.attribute("type").value_or("text");
    for (char& c : type)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    QString label = qstring(field.attribute("value").value_or(""));
    // The default box is size widths of x wide and one line plus 6 pixels high. A negative size
    // such as "-5" is raised to 1 pixel by the clamp below.
    QSize size(metrics.horizontalAdvance('x') * number_attribute(field, "size", 20), metrics.height() + 6);
    bool button = false;
    switch (field.tag()) {
    case Tag::input:
        if (type == "checkbox" || type == "radio") {
            size = QSize(13, 13);
            label.clear();
        } else if (type == "submit" || type == "reset" || type == "button") {
            if (label.isEmpty())
                label = type == "reset" ? "Reset" : "Submit Query";
            button = true;
        } else if (type == "hidden") {
            size = QSize(0, 0);
        }
        break;
    case Tag::button:
        button = true;
        label = qstring(field.innerText());
        break;
    case Tag::select:
        // Only a first child that is an element gives a label; a leading text node leaves it
        // empty.
        if (const Node* option = field.firstChild())
            label = option->is_element() ? qstring(static_cast<const Element*>(option)->innerText()) : QString();
        size.setWidth(std::max(metrics.horizontalAdvance(label) + 24, 40));
        break;
    case Tag::textarea:
        size = QSize(metrics.horizontalAdvance('x') * number_attribute(field, "cols", 20),
            metrics.height() * number_attribute(field, "rows", 2) + 6);
        label = qstring(field.innerText());
        break;
    default:
        // Any other tag becomes a box of its width and height attributes, 100 by 50 by default,
        // labelled with its tag name.
        size = QSize(number_attribute(field, "width", 100), number_attribute(field, "height", 50));
        label = QString::fromUtf8(field.tagName());
        break;
    }
    // A button's size comes from its label, replacing the sizes set above; a hidden field ends up
    // 1 by 1 after the clamp.
    if (button)
        size = QSize(metrics.horizontalAdvance(label) + 16, metrics.height() + 8);
    size = size.expandedTo(QSize(1, 1)).boundedTo(QSize(4000, 4000));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(button ? QColor(0xD4, 0xD0, 0xC8) : QColor(Qt::white));
    QPainter painter(&image);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Buttons centre their label; other fields align it left, inset by 3 pixels, on one line.
    painter.drawText(QRect(3, 0, size.width() - 6, size.height()), (button ? Qt::AlignCenter : Qt::AlignVCenter) | Qt::TextSingleLine, label);
    return image;
}

QImage missing_picture(int width, int height)
{
    // Each side is clamped to 8 to 4000 pixels, so a zero size still draws a visible crossed box.
    QImage image(QSize(std::clamp(width, 8, 4000), std::clamp(height, 8, 4000)), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter painter(&image);
    painter.setPen(QColor(0xA0, 0xA0, 0xA0));
    painter.drawRect(0, 0, image.width() - 1, image.height() - 1);
    painter.drawLine(0, 0, image.width() - 1, image.height() - 1);
    painter.drawLine(0, image.height() - 1, image.width() - 1, 0);
    return image;
}

}  // namespace platform::forms::qt::designview
