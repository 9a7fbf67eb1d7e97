#pragma once

// Places and sizes in twips (1440 to the inch) against the screen's pixels: 15
// twips are one pixel at 96 dots per inch, scaled by the screen's logical dpi.
namespace platform::forms::qt {

// The primary screen's logical dots per inch; 96 when there is no screen.
double pixels_per_inch();
// Rounded to the nearest pixel.
int to_pixels(double twips);
double to_twips(double pixels);

} // namespace platform::forms::qt
