#pragma once
// Value noise in three dimensions, for textures wrapped on spheres without
// seams or pinched poles. Same range and repeatability as the 2D noise.
#include <cstdint>

#include "art/fx_vector.h"

namespace vx::art {

double valueNoise3(const Vec3& p, std::uint32_t seed);
double fractalNoise3(const Vec3& p, std::uint32_t seed, int octaves, double persistence = 0.5);
// Sharp bright ridges where the noise crosses its middle: veins, cracks, filaments.
double ridgedNoise3(const Vec3& p, std::uint32_t seed, int octaves);

}  // namespace vx::art
