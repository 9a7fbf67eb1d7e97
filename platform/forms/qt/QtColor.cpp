#include "platform/forms/qt/QtColor.h"

#include <QApplication>
#include <QPalette>

namespace platform::forms::qt {

namespace {

constexpr Color system_color_flag = 0x80000000L;

QPalette::ColorRole role_of_system_color(long index)
{
    switch (index) {
    case 0x00:
        return QPalette::Window; // scroll bars
    case 0x01:
        return QPalette::Dark; // desktop
    case 0x02:
        return QPalette::Highlight; // active title bar
    case 0x03:
        return QPalette::Mid; // inactive title bar
    case 0x04:
        return QPalette::Window; // menu bar
    case 0x05:
        return QPalette::Base; // window background
    case 0x06:
        return QPalette::Shadow; // window frame
    case 0x07:
        return QPalette::WindowText; // menu text
    case 0x08:
        return QPalette::Text; // window text
    case 0x09:
        return QPalette::HighlightedText; // title bar text
    case 0x0D:
        return QPalette::Highlight;
    case 0x0E:
        return QPalette::HighlightedText;
    case 0x10:
        return QPalette::Dark; // button shadow
    case 0x11:
        return QPalette::PlaceholderText; // grey text
    case 0x12:
        return QPalette::ButtonText;
    case 0x14:
        return QPalette::Light; // 3D highlight
    case 0x15:
        return QPalette::Shadow; // 3D dark shadow
    case 0x16:
        return QPalette::Midlight; // 3D light
    case 0x17:
        return QPalette::ToolTipText;
    case 0x18:
        return QPalette::ToolTipBase;
    default:
        return QPalette::Button; // 0x0F button face and the rest
    }
}

} // namespace

QColor to_qcolor(Color color)
{
    if (color & system_color_flag)
        return QApplication::palette().color(role_of_system_color(color & 0xFF));
    return QColor(
        static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF), static_cast<int>((color >> 16) & 0xFF));
}

} // namespace platform::forms::qt
