#pragma once
// The Synthex look: dark crystalline facets lit hard from the upper left,
// thin green circuit lines and glowing nodes, no windows.
#include <cstdint>
#include <vector>

#include "art/ship_exotic_relief.h"
#include "assetgen/ships/hulls_exotic_fittings.h"

namespace vx::assetgen::ships::exotic::synthex {

inline constexpr art::Rgb kCrystal = art::rgb8(74, 82, 88);
inline constexpr art::Rgb kGlow = art::rgb8(70, 255, 130);
inline constexpr art::Rgb kFloor = art::rgb8(12, 18, 16);
inline constexpr double kRidged = 1e6;  // a table no crystal reaches: its faces meet in ridges

// A crystal whose faces rise `slope` pixels per pixel inwards up to `table`
// pixels in from the edge (a large table makes a ridged crystal).
art::ReliefPart crystal(std::vector<art::Contour> contours, double slope, double table, double shadow,
                        std::uint32_t seed);
// Flat armour with a bevelled rim `bevel` pixels wide.
art::ReliefPart plate(std::vector<art::Contour> contours, double bevel, double shadow, std::uint32_t seed);

Fittings fittings(int length);

}  // namespace vx::assetgen::ships::exotic::synthex
