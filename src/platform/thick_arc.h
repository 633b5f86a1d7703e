#pragma once
// Smoothed thick circular arcs with round ends, drawn straight into the
// bitmap. Every ship's shield arcs are drawn each tick; Cairo's general
// rasteriser spent about 35 us on each, this takes a few.
#include "platform/bitmap.h"

namespace vx {

// The arc of the circle around (centreX, centreY) in continuous coordinates
// (pixel (x, y) covers [x, x + 1) x [y, y + 1)), from angle `start` counter-
// clockwise on screen (decreasing angle, as y grows downwards) through `sweep`
// radians (0 < sweep <= 2 pi), `width` pixels wide, clipped to the bitmap.
void drawThickArc(Bitmap& dest, double centreX, double centreY, double radius, double start, double sweep,
                  double width, Rgb565 colour);

}  // namespace vx
