// Engine and damage trail smoke. Pattern j is trail point j (1 = newest, 16 =
// oldest): puffs age along the strip. The blended versions are soft light;
// the pre-scaled series are drawn opaque, so they dither instead of fading.
#include <array>
#include <cmath>
#include <cstdint>

#include "art/noise.h"
#include "assetgen/effects_painters.h"

namespace vx::assetgen::effects {

namespace {

using art::Rgb;

struct SmokeLook {
  Rgb body;  // the thick of the puff
  Rgb rim;   // its lit edge
  std::uint32_t seed;
};

// 0 for the newest trail point (and the unused pattern 0), 1 for the oldest.
double ageOf(int frame) { return double(std::max(frame, 1) - 1) / (assets::kEffectFrames - 2); }

// Smoke thickness in [0, 1] of a puff of the given age and radius.
double puffDensity(const SmokeLook& look, double age, double radius, double u, double v) {
  const double drift = age * 0.8;
  // The outline bulges by direction, so the puff stays round-ish but lumpy.
  const double angle = std::atan2(v, u);
  const double lump =
      art::fractalNoise(std::cos(angle) * 1.4 + 20, std::sin(angle) * 1.4 + drift, look.seed, 3);
  const double reach = std::hypot(u, v) / (radius * (0.6 + 0.8 * lump));
  const double body = std::exp(-2.5 * reach * reach) * art::smoothstep(1.2, 0.8, reach);
  const double grain = art::fractalNoise(u * 4 - drift, v * 4 + 40, look.seed + 1, 4);
  const double thinning = 0.35 * age;
  // Fresh puffs are thick all through; old ones tear into wisps.
  const double texture = art::lerp(0.45 + 0.9 * grain, 1.8 * grain * grain, age);
  return art::clamp01((body * texture - thinning) / (1 - thinning));
}

// Fresh, thick smoke still glows in the light colour; thin and old smoke
// darkens to the body colour.
Rgb smokeColor(const SmokeLook& look, double density, double freshness) {
  return art::mix(look.body, look.rim, freshness * art::smoothstep(0.2, 0.9, density));
}

art::LightField paintPuffs(const assets::ParticleFile& file, const SmokeLook& look) {
  return paintStrip(file, [&](art::LightField& cell, int frame) {
    const double age = ageOf(frame);
    const double radius = 0.7 + 0.25 * age;
    const double strength = 0.15 + 1.05 * std::pow(1 - age, 1.3);
    const CellSpace space(cell);
    cell.add([&](double x, double y) {
      const double density = puffDensity(look, age, radius, space.u(x), space.v(y));
      return smokeColor(look, density, 1 - age) * (std::pow(density, 0.8) * strength) *
             art::smoothstep(1, 0.85, std::hypot(space.u(x), space.v(y)));
    });
  });
}

// Ordered dithering thresholds: coverage fades evenly, without clumps.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

art::LightField paintDitheredPuffs(const assets::ParticleFile& file, const SmokeLook& look) {
  return paintStrip(file, [&](art::LightField& cell, int frame) {
    const double age = ageOf(frame);
    const double radius = 0.9 * (1 - 0.45 * age);
    const double coverage = 1 - 0.65 * age;
    const CellSpace space(cell);
    for (int y = 0; y < cell.height(); ++y)
      for (int x = 0; x < cell.width(); ++x) {
        double density = 0;  // 2 x 2 samples keep tiny cells from aliasing
        for (double sy : {0.25, 0.75})
          for (double sx : {0.25, 0.75})
            density += puffDensity(look, age, radius, space.u(x + sx), space.v(y + sy)) / 4;
        const double threshold = (kBayer[y % 4][x % 4] + 0.5) / 16;
        if (density * coverage * 1.6 > threshold + 0.08)
          cell.at(x, y) = smokeColor(look, density, 1 - age) * (0.7 + 0.3 * density);
      }
  });
}

constexpr SmokeLook kGreySmoke{{0.42, 0.42, 0.45}, {0.85, 0.85, 0.88}, 9101};
constexpr SmokeLook kBlueSmoke{{0.14, 0.28, 0.6}, {0.5, 0.75, 1}, 9102};
constexpr SmokeLook kGreenSmoke{{0.1, 0.4, 0.14}, {0.45, 1, 0.5}, 9103};

constexpr std::array<NamedEffect, 6> kSmoke = {{
    {"smoke", [](const assets::ParticleFile& f) { return paintPuffs(f, kGreySmoke); }},
    {"bluesmoke", [](const assets::ParticleFile& f) { return paintPuffs(f, kBlueSmoke); }},
    {"greensmoke", [](const assets::ParticleFile& f) { return paintPuffs(f, kGreenSmoke); }},
    {"smoke\\smoke", [](const assets::ParticleFile& f) { return paintDitheredPuffs(f, kGreySmoke); }, true},
    {"smoke\\bluesmoke", [](const assets::ParticleFile& f) { return paintDitheredPuffs(f, kBlueSmoke); },
     true},
    {"smoke\\greensmoke", [](const assets::ParticleFile& f) { return paintDitheredPuffs(f, kGreenSmoke); },
     true},
}};

}  // namespace

std::span<const NamedEffect> smokeEffects() { return kSmoke; }

}  // namespace vx::assetgen::effects
