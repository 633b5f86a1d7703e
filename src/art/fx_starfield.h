#pragma once
// Scattered stars: many faint points, a few bright ones with a glow and
// small cross spikes, in the colours of cool red to hot blue suns.
#include <cstdint>

#include "art/fx_light_field.h"

namespace vx::art {

// Adds `count` stars over the whole field.
void paintStarfield(LightField& field, int count, std::uint64_t seed, double brightness = 1);

// One star at (x, y): a point of light split over the pixels around it,
// with a glow and cross spikes when it is bright (brightness > 1).
void paintStar(LightField& field, double x, double y, const Rgb& color, double brightness);

}  // namespace vx::art
