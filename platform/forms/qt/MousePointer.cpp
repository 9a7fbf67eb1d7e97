/*
 * Maps a numeric MousePointer value to a Qt cursor. A value with no case here, 0 among them, gives
 * nullopt so the widget keeps its default cursor.
 */
#include "platform/forms/qt/MousePointer.h"

namespace platform::forms::qt {

std::optional<QCursor> cursor_of(int mouse_pointer)
{
    switch (mouse_pointer) {
    case 1:
        return QCursor(Qt::ArrowCursor);
    case 2:
        return QCursor(Qt::CrossCursor);
    case 3:
        return QCursor(Qt::IBeamCursor);
    case 5:
        return QCursor(Qt::SizeAllCursor);
    case 6:
        return QCursor(Qt::SizeBDiagCursor); // north-east to south-west
    case 7:
        return QCursor(Qt::SizeVerCursor);
    case 8:
        return QCursor(Qt::SizeFDiagCursor); // north-west to south-east
    case 9:
        return QCursor(Qt::SizeHorCursor);
    case 10:
        return QCursor(Qt::UpArrowCursor);
    case 11:
        return QCursor(Qt::WaitCursor);
    case 12:
        return QCursor(Qt::ForbiddenCursor);
    case 13:
        return QCursor(Qt::BusyCursor);
    case 14:
        return QCursor(Qt::WhatsThisCursor);
    // Gives the same four-way size cursor as 5.
    case 15:
        return QCursor(Qt::SizeAllCursor);
    case 99:
        return QCursor(Qt::PointingHandCursor);
    // 4, values from 16 to 98, negatives and anything above 99 end here.
    default:
        return std::nullopt;
    }
}

} // namespace platform::forms::qt
