// Shield impacts: a flash and an energy ripple racing out over the shield.
#include <array>
#include <cmath>
#include <cstdint>

#include "art/noise.h"
#include "assetgen/effects_painters.h"

namespace vx::assetgen::effects {

namespace {

using art::Rgb;

struct ShieldLook {
  Rgb flash;  // the white-hot point of impact
  Rgb ring;   // the ripple
  Rgb glow;   // the shimmer of the shield surface inside the ripple
  std::uint32_t seed;
};

Rgb shieldHit(const ShieldLook& look, int frame, double u, double v) {
  // The game shows frames 0..15, so the ripple is still faintly there in 15.
  const double t = double(frame) / assets::kEffectFrames;
  const double r = std::hypot(u, v);
  if (r >= 1) return {};
  const double angle = std::atan2(v, u);
  const double front = 0.12 + 0.72 * std::pow(t, 0.65);
  const double width = 0.16 - 0.09 * t;
  const double fade = std::pow(1 - t, 1.3);
  // The ripple runs unevenly around, so it reads as an arc of energy.
  const double arc =
      0.15 + 0.85 * art::smoothstep(0.3, 0.7,
                                    art::fractalNoise(std::cos(angle) * 1.3 + 5,
                                                      std::sin(angle) * 1.3 + frame * 0.2, look.seed, 3));
  const double shimmer = art::fractalNoise(u * 4 + 9, v * 4 - frame * 0.3, look.seed + 1, 3);

  Rgb light = look.ring * (1.4 * fade * arc * std::exp(-art::square((r - front) / width)));
  light +=
      look.flash * (0.8 * fade * arc * std::exp(-art::square((r - front - 0.3 * width) / (0.3 * width))));
  light += look.ring * (0.45 * fade * std::exp(-art::square((r - 0.6 * front) / (0.7 * width))));
  light += look.glow * (0.35 * fade * shimmer * art::smoothstep(front, 0, r));
  light += look.flash * (std::exp(-frame / 1.3) *
                         (1.6 * std::exp(-art::square(r / 0.2)) + 0.4 * art::glowFalloff(r / 0.7)));
  return light * art::smoothstep(1, 0.88, r);
}

art::LightField paintShieldHit(const assets::ParticleFile& file, const ShieldLook& look) {
  return paintStrip(file, [&](art::LightField& cell, int frame) {
    const CellSpace space(cell);
    cell.add([&](double x, double y) { return shieldHit(look, frame, space.u(x), space.v(y)); }, 2);
  });
}

constexpr ShieldLook kBlueShield{{0.9, 0.95, 1}, {0.3, 0.6, 1}, {0.1, 0.25, 0.7}, 8101};
constexpr ShieldLook kGreenShield{{0.9, 1, 0.9}, {0.2, 1, 0.4}, {0.05, 0.5, 0.15}, 8102};
constexpr ShieldLook kYellowGreenShield{{1, 1, 0.85}, {0.7, 1, 0.2}, {0.35, 0.55, 0.05}, 8103};

constexpr std::array<NamedEffect, 3> kShields = {{
    {"shieldhit", [](const assets::ParticleFile& f) { return paintShieldHit(f, kBlueShield); }},
    {"shieldhitg", [](const assets::ParticleFile& f) { return paintShieldHit(f, kGreenShield); }},
    {"shieldhitgy", [](const assets::ParticleFile& f) { return paintShieldHit(f, kYellowGreenShield); }},
}};

}  // namespace

std::span<const NamedEffect> shieldEffects() { return kShields; }

}  // namespace vx::assetgen::effects
