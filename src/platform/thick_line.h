#pragma once
// Smoothed thick straight lines with round ends, drawn straight into the
// bitmap. Cairo's general rasteriser took about 45 us for a thick line across
// the screen, which made long beams the most expensive thing in a busy frame;
// a line needs only each pixel's distance to it, about 10 us.
#include "platform/bitmap.h"

namespace vx {

// The line between two points in continuous coordinates (pixel (x, y) covers
// [x, x + 1) x [y, y + 1)), `width` pixels wide, clipped to the bitmap.
void drawThickLine(Bitmap& dest, double x0, double y0, double x1, double y1, double width,
                   Rgb565 colour);

}  // namespace vx
