#pragma once
// Rows of glowing glyphs cut into the ancient hulls: each glyph a few
// strokes between the points of a 3 x 3 grid.
#include <cstdint>

#include "art/fx_color.h"
#include "art/ship_exotic_relief.h"
#include "assetgen/ships/hulls_exotic_geometry.h"

namespace vx::assetgen::ships::exotic {

struct RuneRow {
  Vec2 from, to;  // the row's centre line, pixels
  double size;    // glyph height, pixels
};

void paintRunes(art::ReliefCanvas& canvas, const RuneRow& row, const art::Rgb& light, std::uint64_t seed);

}  // namespace vx::assetgen::ships::exotic
