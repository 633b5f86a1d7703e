#pragma once
// The colours and finish each yard paints its hulls in.
#include <array>
#include <cstdint>
#include <optional>

#include "art/ship_concord_relief.h"
#include "art/ui_colour.h"
#include "assetgen/ships/hulls_concord_blueprint.h"

namespace vx::assetgen::ships::concord {

using art::UiColour;
using art::uiRgb;

struct Livery {
  std::array<UiColour, 11> tones;  // by Tone
  double panelling;                // brightness spread between neighbouring plates
  double grime;                    // strength of rust and soot blotches
  UiColour grimeColour;
  std::optional<UiColour> seamGlow;  // light inside the seams, if any
  UiColour windowLight;
  UiColour engine;  // exhaust colour; the cores burn toward white
  UiColour beam;    // the glow of beam emitters
  UiColour beacon;
  art::ReliefLook look;
  std::uint32_t seed;

  const UiColour& tone(Tone t) const { return tones[std::size_t(t)]; }
};

// Concord: pale, clean plating with blue trim and cyan-blue drives.
inline constexpr Livery kConcordLivery{
    .tones = {uiRgb(200, 208, 220), uiRgb(178, 188, 204), uiRgb(140, 152, 172), uiRgb(42, 104, 208),
              uiRgb(40, 50, 68), uiRgb(70, 150, 226), uiRgb(118, 128, 142), uiRgb(196, 204, 214),
              uiRgb(150, 170, 196), uiRgb(170, 184, 200), uiRgb(226, 184, 52)},
    .panelling = 0.05,
    .grime = 0,
    .grimeColour = {},
    .seamGlow = std::nullopt,
    .windowLight = uiRgb(150, 210, 255),
    .engine = uiRgb(80, 180, 255),
    .beam = uiRgb(110, 220, 255),
    .beacon = uiRgb(255, 255, 255),
    .look = {.specular = 0.35},
    .seed = 11,
};

// Independents: patched rusty-teal and grey, mismatched cargo, amber lights.
inline constexpr Livery kOthersLivery{
    .tones = {uiRgb(88, 128, 122), uiRgb(124, 128, 132), uiRgb(82, 90, 96), uiRgb(176, 102, 54),
              uiRgb(36, 40, 44), uiRgb(240, 172, 64), uiRgb(108, 110, 114), uiRgb(150, 72, 50),
              uiRgb(66, 108, 130), uiRgb(168, 150, 92), uiRgb(222, 172, 44)},
    .panelling = 0.12,
    .grime = 0.45,
    .grimeColour = uiRgb(92, 54, 32),
    .seamGlow = std::nullopt,
    .windowLight = uiRgb(255, 190, 100),
    .engine = uiRgb(255, 176, 90),
    .beam = uiRgb(255, 170, 60),
    .beacon = uiRgb(255, 160, 40),
    .look = {.specular = 0.15, .shininess = 12},
    .seed = 23,
};

// The experimental frigate: matte grey, sleek, lit in amber.
inline constexpr Livery kExperimentalLivery{
    .tones = {uiRgb(118, 120, 126), uiRgb(96, 98, 104), uiRgb(70, 72, 78), uiRgb(236, 158, 40),
              uiRgb(34, 36, 40), uiRgb(250, 180, 70), uiRgb(88, 90, 96), uiRgb(118, 120, 126),
              uiRgb(118, 120, 126), uiRgb(118, 120, 126), uiRgb(236, 158, 40)},
    .panelling = 0.04,
    .grime = 0,
    .grimeColour = {},
    .seamGlow = uiRgb(150, 90, 20),
    .windowLight = uiRgb(255, 190, 90),
    .engine = uiRgb(255, 170, 70),
    .beam = uiRgb(255, 180, 60),
    .beacon = uiRgb(255, 170, 50),
    .look = {.specular = 0.08, .shininess = 8},
    .seed = 37,
};

// Primacy: charcoal-violet armour with violet-magenta light in every seam.
inline constexpr Livery kPrimacyLivery{
    .tones = {uiRgb(96, 86, 118), uiRgb(114, 102, 140), uiRgb(70, 62, 90), uiRgb(160, 76, 206),
              uiRgb(30, 26, 42), uiRgb(214, 110, 255), uiRgb(110, 104, 128), uiRgb(96, 86, 118),
              uiRgb(96, 86, 118), uiRgb(96, 86, 118), uiRgb(160, 76, 206)},
    .panelling = 0.08,
    .grime = 0,
    .grimeColour = {},
    .seamGlow = uiRgb(190, 60, 255),
    .windowLight = uiRgb(230, 140, 255),
    .engine = uiRgb(210, 80, 255),
    .beam = uiRgb(255, 100, 230),
    .beacon = uiRgb(255, 120, 240),
    .look = {.specular = 0.4, .shininess = 28, .floor = art::rgb8(22, 18, 30)},
    .seed = 53,
};

}  // namespace vx::assetgen::ships::concord
