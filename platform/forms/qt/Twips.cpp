/*
 * Converts between twips and pixels at the primary screen's logical dpi.
 */
#include "platform/forms/qt/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace platform::forms::qt {

namespace {

constexpr double twips_per_inch = 1440.0;

} // namespace

double pixels_per_inch()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

int to_pixels(double twips)
{
    // At 96 dpi, 1000 twips are 66.67 pixels, rounded to 67.
    return static_cast<int>(std::lround(twips * pixels_per_inch() / twips_per_inch));
}

double to_twips(double pixels)
{
    return pixels * twips_per_inch / pixels_per_inch();
}

} // namespace platform::forms::qt
