#pragma once
// Circuit traces for the Synthex hulls: thin lit lines that run straight
// along a grid, bend by 45 degrees and end in a node, laid out inside a
// region so that no two traces share a grid point.
#include <cstdint>
#include <vector>

#include "art/fx_color.h"
#include "art/ship_exotic_relief.h"
#include "assetgen/ships/hulls_exotic_geometry.h"

namespace vx::assetgen::ships::exotic {

// Up to `count` traces inside `region` (contours with holes, pixels),
// on a grid `step` pixels wide.
std::vector<Poly> circuitTraces(const std::vector<art::Contour>& region, double step, int count, std::uint64_t seed);

// Grooves with lit lines in them, and a bright node at the end of each.
void paintCircuits(art::ReliefCanvas& canvas, const std::vector<Poly>& traces, const art::Rgb& light);

}  // namespace vx::assetgen::ships::exotic
