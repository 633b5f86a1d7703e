/*
 * Lays a row of glyphs evenly along a pixel line and paints them as light on the canvas. Each
 * glyph is two or three random strokes between points of a 3 × 3 grid, chosen with an ArtRandom
 * seeded from seed. All strokes of the row go into one cairo path that is stroked once with round
 * caps.
 */
#include "assetgen/ships/hulls_exotic_runes.h"

#include <cmath>

#include "art/noise.h"

namespace vx::assetgen::ships::exotic {

void paintRunes(art::ReliefCanvas& canvas, const RuneRow& row, const art::Rgb& light, std::uint64_t seed) {
  const Vec2 along = row.to - row.from;
  const double length = std::hypot(along.x, along.y);
  const Vec2 unit = along * (1 / length), across{-unit.y, unit.x};
  const double pitch = row.size * 0.9;
  const int glyphs = int(length / pitch);
  art::ArtRandom random(seed);
  canvas.addLight(
      [&](cairo_t* cr) {
        cairo_set_line_width(cr, std::max(0.8, row.size / 7));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgb(cr, light.r, light.g, light.b);
        for (int g = 0; g < glyphs; ++g) {
          // The leftover length is split between both ends. Example: length 100 and size 10 give
          // pitch 9, 11 glyphs, 1 px spare and centres starting at 5.
          const Vec2 centre = row.from + unit * (pitch * (g + 0.5) + (length - pitch * glyphs) / 2);
          const auto gridPoint = [&](int i) {
            // Grid point i sits at column i % 3 and row i / 3, spaced 0.28·size along the row and
            // 0.4·size across it.
            return centre + unit * ((i % 3 - 1) * row.size * 0.28) + across * ((i / 3 - 1) * row.size * 0.4);
          };
          for (int stroke = random.integer(2, 3); stroke > 0; --stroke) {
            const Vec2 a = gridPoint(random.integer(0, 8)), b = gridPoint(random.integer(0, 8));
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
          }
        }
        cairo_stroke(cr);
      },
      1, 0.9);
}

}  // namespace vx::assetgen::ships::exotic
