#pragma once
// Clouds of glowing gas: warped fractal noise inside an irregular outline,
// with bright filaments, dark dust lanes and a second hue drifting through.
#include <cstdint>

#include "art/fx_light_field.h"

namespace vx::art {

struct NebulaLook {
  Rgb body;      // the main colour of the gas
  Rgb edge;      // the thin outskirts
  Rgb accent;    // a second hue in patches
  Rgb filament;  // bright strands
  double brightness = 1;
  std::uint32_t seed = 0;
};

// The cloud's light at (u, v) in its own units: it fades out completely
// before distance 1 from its centre.
Rgb nebulaLight(const NebulaLook& look, double u, double v);

// Adds the cloud filling the ellipse of radii (rx, ry) around (cx, cy).
void paintNebula(LightField& field, const NebulaLook& look, double cx, double cy, double rx, double ry);

}  // namespace vx::art
