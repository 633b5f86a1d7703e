// Torpedoes, pulse cannon bolts and the energy weapon glow: single pictures.
#include <array>
#include <cmath>

#include "assetgen/effects_painters.h"

namespace vx::assetgen::effects {

namespace {

using art::Rgb;

struct TorpedoLook {
  int size;
  Rgb core;           // white-hot centre
  Rgb body;           // the warhead's own colour
  Rgb halo;           // wide soft outer glow
  int rays;           // spikes that make the spin visible
  double ringRadius;  // 0: no ring
  Rgb ring;
};

// A glowing warhead: hot core, coloured body, rays and an optional ring, all
// fading to black inside the picture so rotation never clips it.
art::LightField paintTorpedo(const TorpedoLook& look) {
  art::LightField field(look.size, look.size);
  const CellSpace space(field);
  field.add(
      [&](double x, double y) {
        const double u = space.u(x), v = space.v(y);
        const double r = std::hypot(u, v);
        if (r >= 1) return Rgb{};
        const double angle = std::atan2(v, u);
        Rgb light = look.core * (1.5 * std::exp(-art::square(r / 0.15))) +
                    look.body * (0.95 * std::exp(-art::square(r / 0.36))) +
                    look.halo * (0.6 * art::glowFalloff(r));
        light +=
            look.body * (0.7 * std::pow(std::abs(std::cos(look.rays * angle / 2)), 14) * std::exp(-3 * r));
        if (look.ringRadius > 0) {
          // Brighter on one side so the ring shows the spin too.
          const double arc = 0.45 + 0.55 * art::square(std::cos(angle / 2 + 0.4));
          light += look.ring * (0.9 * arc * std::exp(-art::square((r - look.ringRadius) / 0.07)));
        }
        return light * art::smoothstep(1, 0.75, r);
      },
      3);
  return field;
}

constexpr Rgb kWhite{1, 1, 1};

// A cannon bolt flying along +x: a bright head and a tapering tail.
art::LightField paintBolt(const Rgb& color, const Rgb& halo) {
  constexpr int kLength = 20, kThickness = 8;
  art::LightField field(kLength, kThickness);
  const CellSpace space(field);
  field.add(
      [&](double x, double y) {
        const double u = space.u(x), v = space.v(y);
        const double along = art::clamp01((u + 0.8) / 1.35);          // 0 at the tail, 1 at the head
        const double dx = (u - (-0.8 + 1.35 * along)) * kLength / 2;  // in pixels
        const double dy = v * kThickness / 2;
        const double d = std::hypot(dx, dy);
        const double radius = art::lerp(0.35, 1.3, std::sqrt(along));
        const double strength = art::lerp(0.25, 1.0, along);
        Rgb light = kWhite * (1.2 * strength * std::exp(-art::square(d / (0.55 * radius)))) +
                    color * (1.1 * strength * std::exp(-art::square(d / radius))) +
                    halo * (0.5 * strength * std::exp(-art::square(d / (2 * radius))));
        return light * art::smoothstep(1, 0.75, std::abs(u)) * art::smoothstep(1, 0.6, std::abs(v));
      },
      3);
  return field;
}

// The muzzle and impact glow of energy weapons.
art::LightField paintGlow() {
  constexpr int kSize = 32;
  art::LightField field(kSize, kSize);
  const CellSpace space(field);
  field.add([&](double x, double y) {
    const double r = std::hypot(space.u(x), space.v(y));
    return Rgb{1, 1, 0.9} * (1.2 * std::exp(-art::square(r / 0.16))) +
           Rgb{1, 0.8, 0.4} * (0.85 * art::glowFalloff(r));
  });
  return field;
}

constexpr TorpedoLook kQuantum{24, {0.9, 0.95, 1}, {0.45, 0.75, 1}, {0.15, 0.35, 1}, 4, 0, {}};
constexpr TorpedoLook kPhoton{20, {1, 0.95, 0.75}, {1, 0.45, 0.12}, {0.9, 0.18, 0.04}, 4, 0, {}};
constexpr TorpedoLook kPlasma{22, {0.85, 1, 0.85}, {0.3, 1, 0.35}, {0.05, 0.6, 0.12}, 3, 0, {}};
constexpr TorpedoLook kIon{20, {1, 1, 0.8}, {0.85, 1, 0.2}, {0.45, 0.75, 0.05}, 4, 0, {}};
constexpr TorpedoLook kPolaron{22, {1, 0.9, 1}, {0.75, 0.4, 1}, {0.45, 0.1, 0.8}, 4, 0, {}};
constexpr TorpedoLook kTransphasic{24, {0.9, 1, 1}, {0.45, 1, 1}, {0.05, 0.5, 0.7}, 3, 0.62, {0.55, 1, 1}};
constexpr TorpedoLook kChroniton{24,  {1, 0.97, 0.85}, {1, 0.72, 0.22}, {0.75, 0.4, 0.04}, 5,
                                 0.6, {1, 0.8, 0.35}};

constexpr std::array<NamedEffect, 10> kProjectiles = {{
    {"quantum", [](const assets::ParticleFile&) { return paintTorpedo(kQuantum); }},
    {"photon", [](const assets::ParticleFile&) { return paintTorpedo(kPhoton); }},
    {"plasma", [](const assets::ParticleFile&) { return paintTorpedo(kPlasma); }},
    {"ion", [](const assets::ParticleFile&) { return paintTorpedo(kIon); }},
    {"polaron", [](const assets::ParticleFile&) { return paintTorpedo(kPolaron); }},
    {"transphasic", [](const assets::ParticleFile&) { return paintTorpedo(kTransphasic); }},
    {"chroniton", [](const assets::ParticleFile&) { return paintTorpedo(kChroniton); }},
    {"pulsep",
     [](const assets::ParticleFile&) {
       return paintBolt({1, 0.42, 0.1}, {0.9, 0.12, 0.02});
     }},
    {"pulsed",
     [](const assets::ParticleFile&) {
       return paintBolt({0.35, 1, 0.3}, {0.05, 0.7, 0.1});
     }},
    {"glow", [](const assets::ParticleFile&) { return paintGlow(); }},
}};

}  // namespace

std::span<const NamedEffect> projectileEffects() { return kProjectiles; }

}  // namespace vx::assetgen::effects
