/*
 * Draws the tractor beam as a burst of lines from the holder's rounded centre to random points in
 * a square around the target. Each line's colour is drawn at random from a five-shade palette,
 * green for a Synthex holder and blue otherwise. The line count, pen width and spot size all come
 * from integer division by the zoom level. The end of the last line drawn is kept on the holder.
 */
#include "weapons/tractor_lines.h"

#include <algorithm>
#include <array>

#include "state/rounding.h"

namespace vx {

namespace {

using Shades = std::array<TColor, 5>;

// Five shades for each palette; each line indexes one with form.random(5), so the palette's size
// sets how many colours can flicker.
constexpr Shades kBlueShades = {rgbColor(0, 0, 48), rgbColor(0, 0, 96), rgbColor(0, 0, 144),
                                rgbColor(0, 0, 176), rgbColor(0, 0, 224)};
constexpr Shades kGreenShades = {rgbColor(0, 48, 0), rgbColor(0, 96, 0), rgbColor(0, 144, 0),
                                 rgbColor(0, 176, 0), rgbColor(0, 224, 0)};

constexpr int kLinesAtZoomOne = 20;
constexpr int kPenAtZoomOne = 4;
constexpr int kSpotAtZoomOne = 40;  // side of the square the lines end in, at most

// A random point of the square of the given side centred on the target.
Point spotOn(TForm1& form, const Tlod& target, int side) {
  // Subtracting side / 2 centres the square on the rounded target: with side 40 and a target x of
  // 100.4, x runs from 80 upwards.
  const int x = roundToInt(target.x) - side / 2 + form.random(side);
  const int y = roundToInt(target.y) - side / 2 + form.random(side);
  return {x, y};
}

}  // namespace

void drawTractorLines(TForm1& form, Tlod& holder, const Tlod& target, bool synthex) {
  const int zoom = form.ZoomLevel;
  const Shades& shades = synthex ? kGreenShades : kBlueShades;
  // The spot is the smaller of the target's radius and 40 / zoom: at zoom 2 the cap is 20, so a
  // target of radius 30 gets a 20-unit square.
  const int side = std::min(target.radius, kSpotAtZoomOne / zoom);
  Canvas& canvas = form.Draw.canvas();
  // Integer division: 4 at zoom 1, 2 at zoom 2, 1 at zoom 3 or 4.
  canvas.pen.width = kPenAtZoomOne / zoom;
  // 20 / zoom lines: 20 at zoom 1 and 6 at zoom 3; every line starts again from the holder's
  // centre.
  for (int line = 0; line < kLinesAtZoomOne / zoom; ++line) {
    canvas.pen.color = shades[std::size_t(form.random(int(shades.size())))];
    const Point end = spotOn(form, target, side);
    canvas.line(roundToInt(holder.x), roundToInt(holder.y), end.x, end.y);
    // Overwritten on every pass, so only the last line's end survives the loop.
    holder.tractorLineX = end.x;
    holder.tractorLineY = end.y;
  }
  canvas.release();
}

}  // namespace vx
