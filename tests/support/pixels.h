#pragma once
// Reading back what a frame shows: colours on the 16-bit surface compared
// loosely, and searches over a screen box.
#include <cstdlib>

#include "platform/canvas.h"
#include "state/form.h"

namespace vx::testing {

// The surface keeps 5 or 6 bits per channel, and text edges are blended.
inline bool looksLike(TColor seen, TColor wanted, int tolerance = 40) {
  return std::abs(redOf(seen) - redOf(wanted)) <= tolerance && std::abs(greenOf(seen) - greenOf(wanted)) <= tolerance &&
         std::abs(blueOf(seen) - blueOf(wanted)) <= tolerance;
}

// How many pixels of the box [x1, x2) x [y1, y2) look like `colour`.
inline int pixelsLike(TForm1& form, Rect box, TColor colour, int tolerance = 40) {
  Canvas& canvas = form.Draw.canvas();
  int count = 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) count += looksLike(canvas.pixel(x, y), colour, tolerance);
  return count;
}

// How many pixels of the box are not black.
inline int litPixels(TForm1& form, Rect box) {
  return (box.right - box.left) * (box.bottom - box.top) - pixelsLike(form, box, colors::black, 8);
}

}  // namespace vx::testing
