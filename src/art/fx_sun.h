#pragma once
// Suns: a limb-darkened disc mottled by convection cells, in a corona of
// streamers with bright tongues of flame at the limb.
#include <cstdint>

#include "art/fx_light_field.h"

namespace vx::art {

struct SunLook {
  Rgb centre, limb;  // surface colour at the middle and the edge of the disc
  Rgb corona;
  double coronaReach;  // how far the streamers spread, in disc radii
  double flares;       // strength of the flame tongues at the limb
  std::uint32_t seed;
};

// Adds the sun of disc `radius` at (cx, cy); its light fades out completely
// `extent` pixels from the centre.
void paintSun(LightField& field, double cx, double cy, double radius, double extent, const SunLook& look);

}  // namespace vx::art
