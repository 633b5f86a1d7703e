// Ship explosions, hull-hit explosions and armour-hit sparks: 17-cell strips.
#include <array>
#include <cmath>
#include <cstdint>

#include "art/fx_sparks.h"
#include "art/noise.h"
#include "assetgen/effects_painters.h"

namespace vx::assetgen::effects {

namespace {

using art::RampStop;
using art::Rgb;

// Each stop is a position in 0..1 followed by an RGB colour; positions rise from black at 0 to
// near white at 1.
constexpr RampStop kFireRamp[] = {
    {0, {0, 0, 0}},        {0.12, {0.25, 0.02, 0}}, {0.3, {0.75, 0.12, 0.02}}, {0.5, {1, 0.42, 0.06}},
    {0.7, {1, 0.72, 0.2}}, {0.88, {1, 0.93, 0.6}},  {1, {1, 1, 0.95}},
};
constexpr RampStop kGreenFireRamp[] = {
    {0, {0, 0, 0}},        {0.12, {0, 0.16, 0.05}}, {0.3, {0.02, 0.45, 0.14}}, {0.5, {0.12, 0.8, 0.3}},
    {0.7, {0.5, 1, 0.62}}, {0.88, {0.75, 1, 0.95}}, {1, {0.95, 1, 1}},
};
constexpr RampStop kSparkRamp[] = {{0, {0.6, 0.1, 0}}, {0.5, {1, 0.5, 0.1}}, {1, {1, 0.95, 0.7}}};
constexpr RampStop kGreenSparkRamp[] = {{0, {0.05, 0.45, 0.1}}, {0.5, {0.3, 1, 0.4}}, {1, {0.85, 1, 0.9}}};

// Holds everything that varies between explosion kinds; inGreen derives the green variants from
// it.
struct ExplosionLook {
  std::span<const RampStop> fire;
  Rgb smoke;
  art::SparkLook sparks;
  double peakRadius;  // fireball radius once grown, in cell radii
  double growth;      // frames for the fireball to grow most of the way
  double hotFrames;   // frames of full heat before it cools
  double cooling;     // frames per e-fold of cooling
  double smokeAmount;
  bool shockwave;
  // The layers read noise at seed, seed+3, +7, +9 and +11, so flames, smoke, embers and ripple
  // each get their own pattern.
  std::uint32_t seed;
};

// Every strip plays out over all its cells; games that show 16 frames simply
// never reach the nearly empty last one.
constexpr int kLastFrame = assets::kEffectFrames - 1;

// How one frame of an explosion develops: sizes and strengths over time.
struct ExplosionMoment {
  // For kShipExplosion the radius is 0.12 at frame 0 and 0.12 + 0.66 * (1 - e^(-2/2.2)) ≈ 0.51 at
  // frame 2. Heat stays 1 while frame ≤ hotFrames (frames 0 to 2), then falls, e.g. e^(-2.5/4.5) ≈
  // 0.57 at frame 5. Flash is 1 at frame 0 and ≈ 0.065 at frame 3. Breakup starts once t passes
  // hotFrames / kLastFrame and reaches 0.75 at t = 1.
  ExplosionMoment(const ExplosionLook& look, int frame)
      : frame(frame),
        t(double(frame) / kLastFrame),
        radius(0.12 + (look.peakRadius - 0.12) * (1 - std::exp(-frame / look.growth))),
        heat(std::exp(-std::max(0.0, frame - look.hotFrames) / look.cooling)),
        embers(art::smoothstep(0.25, 0.45, t) * (1 - art::smoothstep(0.7, 1, t))),
        breakup(0.75 * art::smoothstep(look.hotFrames / kLastFrame, 1, t)),
        flash(std::exp(-frame / 1.1)),
        smoke(look.smokeAmount * art::smoothstep(0.05, 0.3, t) * (1 - 0.85 * art::smoothstep(0.5, 1, t))) {}
  int frame;
  double t, radius, heat, embers, breakup, flash, smoke;
};

// Where the fireball is, at (nu, nv) in fireball radii: 1 in its thick, 0 outside.
struct FireballShape {
  // Lump is the raw shape noise, kept so smokeAt can widen the smoke where the fireball bulges.
  double body, lump;
};

// Lump scales the reach by 0.7 + 0.6 * lump. With a radius of 0.5 and a lump of 0.5, body is full
// inside r ≈ 0.175 and gone at r = 0.5.
FireballShape shapeAt(const ExplosionLook& look, const ExplosionMoment& now, double r, double nu, double nv) {
  const double lump = art::fractalNoise(nu * 1.2 + 10, nv * 1.2 + 10, look.seed, 3);
  return {art::smoothstep(1, 0.35, r / (now.radius * (0.7 + 0.6 * lump))), lump};
}

// Heat of the flames, 0..1: boiling billows, cooling and breaking up into
// scattered embers that keep glowing red for a while.
double temperatureAt(const ExplosionLook& look, const ExplosionMoment& now, const FireballShape& shape,
                     double r, double nu, double nv) {
  // Shifting the noise diagonally a little each frame makes the billows churn rather than stand
  // still.
  const double drift = now.frame * 0.12;
  const double billows =
      art::smoothstep(0.3, 0.75, art::fractalNoise(nu * 2 + drift, nv * 2 - drift, look.seed + 7, 5));
  // Subtracting breakup and dividing by 1 - breakup rescales what is left to 0..1. Breakup peaks
  // at 0.75, so the divisor never drops below 0.25.
  const double fire = art::clamp01((shape.body * (0.25 + 0.95 * billows) - now.breakup) / (1 - now.breakup));
  // Spread falls from 4.5 at t = 0 to about 3.2 at t = 1, so the ember pattern grows coarser. The
  // noise coordinates are rotated so it does not line up with the billows.
  const double spread = 4.5 / (1 + 0.4 * now.t);  // embers drift apart
  const double grit = art::fractalNoise((nu * 0.8 + nv * 0.6) * spread + 70, (nv * 0.8 - nu * 0.6) * spread,
                                        look.seed + 9, 3);
  const double embers = art::smoothstep(0.55, 0.8, grit) * shape.body * now.embers;
  const double core = art::smoothstep(0.8, 0, r / now.radius);
  // Taking the max lets embers outlast the fire once heat has decayed; the core term lifts the
  // centre by up to 1.25 times.
  return std::max(art::clamp01(fire * now.heat * (0.8 + 0.45 * core)), 0.45 * embers);
}

// Smoke billowing a little beyond the flames.
double smokeAt(const ExplosionLook& look, const ExplosionMoment& now, const FireballShape& shape, double r,
               double nu, double nv) {
  // Smoke reaches 1.3 times past the flames and widens by a further 0.1 over the animation.
  const double radius = now.radius * 1.3 + 0.1 * now.t;
  const double billow = art::fractalNoise(nu * 1.7 + 33, nv * 1.7 - now.frame * 0.12, look.seed + 3, 4);
  const double body = art::smoothstep(1, 0.25, r / (radius * (0.75 + 0.5 * shape.lump)));
  // Scaling the noise by 1.6 and subtracting 0.35 clamps its low values to zero, leaving clear
  // gaps between billows.
  return art::clamp01(body * (billow * 1.6 - 0.35)) * now.smoke;
}

// The fireball, its smoke and the first flash at one point of the cell.
Rgb fireball(const ExplosionLook& look, const ExplosionMoment& now, double u, double v) {
  const double r = std::hypot(u, v);
  // Points outside the unit circle stay black, so the cell's corners are empty.
  if (r >= 1) return {};
  // Noise coordinates grow with the ball, so its lumps expand outward.
  const double nu = u / now.radius, nv = v / now.radius;
  const FireballShape shape = shapeAt(look, now, r, nu, nv);
  const double temperature = temperatureAt(look, now, shape, r, nu, nv);
  // Smoke disappears wherever temperature reaches 0.4 (0.4 * 2.5 = 1), so it shows only around
  // cooler flame.
  const double smoke = smokeAt(look, now, shape, r, nu, nv) * (1 - art::clamp01(temperature * 2.5));
  // The flash core widens by 0.08 per frame while now.flash shrinks it away.
  const double flash = now.flash * (1.2 * std::exp(-art::square(r / (0.14 + 0.08 * now.frame))) +
                                    0.8 * art::glowFalloff(r / 0.8));
  const Rgb light = art::sampleRamp(look.fire, temperature) * 1.5 + look.smoke * smoke +
                    art::sampleRamp(look.fire, 1) * flash;
  // Fades to zero between r 0.85 and 1 so nothing touches the cell edge.
  return light * art::smoothstep(1, 0.85, r);
}

// A thin ring of hot gas racing outward in the first frames.
Rgb shockwave(const ExplosionLook& look, const ExplosionMoment& now, double u, double v) {
  // The ring appears only in frames 1 to 7. Its front moves from ≈ 0.41 at frame 1 to ≈ 0.86 at
  // frame 7, and the 0.6 power makes it fast early and slower later.
  constexpr double kFrames = 8;
  if (!look.shockwave || now.frame == 0 || now.frame >= kFrames) return {};
  const double r = std::hypot(u, v);
  const double front = 0.2 + 0.72 * std::pow(now.frame / kFrames, 0.6);
  const double ripple =
      0.6 + 0.4 * art::valueNoise(std::atan2(v, u) * 3 + 50, now.frame * 0.5, look.seed + 11);
  // Strength falls linearly from ≈ 0.48 at frame 1 to ≈ 0.07 at frame 7, and the angular noise
  // varies it around the ring.
  const double strength = 0.55 * (1 - now.frame / kFrames) * ripple;
  // The Gaussian around the front, with a width of 0.045 in cell units, makes a thin ring.
  return art::sampleRamp(look.fire, 0.75) * (strength * std::exp(-art::square((r - front) / 0.045)));
}

// The fireball and ring are added first, then the sparks are painted on top from the cell centre,
// with a half-width and half-height reach.
void paintExplosionFrame(art::LightField& cell, const ExplosionLook& look, const art::SparkBurst& sparks,
                         int frame) {
  const ExplosionMoment now(look, frame);
  const CellSpace space(cell);
  cell.add(
      [&](double x, double y) {
        const double u = space.u(x), v = space.v(y);
        return fireball(look, now, u, v) + shockwave(look, now, u, v);
      },
      2);
  // Sparks are driven by the normalised time t, not the frame number.
  sparks.paint(cell, now.t, cell.width() / 2.0, cell.height() / 2.0, cell.width() / 2.0, cell.height() / 2.0);
}

art::LightField paintExplosion(const assets::ParticleFile& file, const ExplosionLook& look) {
  // One burst is built per strip and reused for every frame, each frame painting it at a later t.
  const art::SparkBurst sparks(look.sparks, look.seed);
  return paintStrip(
      file, [&](art::LightField& cell, int frame) { paintExplosionFrame(cell, look, sparks, frame); });
}

// Armour-hit sparks: a brief spark of light and a spray of streaks.
art::LightField paintSparkSpray(const assets::ParticleFile& file, std::span<const RampStop> heat,
                                std::uint32_t seed) {
  // Members not named here, such as maxLife, keep their default initialisers.
  const art::SparkBurst sparks({.count = 18,
                                .minReach = 0.45,
                                .maxReach = 0.92,
                                .drag = 1.3,
                                .minLife = 0.4,
                                .trail = 0.22,
                                .width = 0.5,
                                .heat = heat},
                               seed);
  return paintStrip(file, [&](art::LightField& cell, int frame) {
    const double t = double(frame) / kLastFrame;
    const double cx = cell.width() / 2.0, cy = cell.height() / 2.0;
    // The glow at impact decays quickly: its strength is 1.3 at frame 0 and about 0.18 at frame 3.
    cell.addGlow(cx, cy, cell.width() * 0.3, art::sampleRamp(heat, 1) * (1.3 * std::exp(-frame / 1.5)));
    sparks.paint(cell, t, cx, cy, cx, cy);
  });
}

// The same explosion in the green fire of the factions that burn green.
constexpr ExplosionLook inGreen(ExplosionLook look, std::uint32_t seed) {
  look.fire = kGreenFireRamp;
  look.smoke = {0.05, 0.2, 0.13};
  look.sparks.heat = kGreenSparkRamp;
  look.seed = seed;
  return look;
}

constexpr ExplosionLook kShipExplosion{.fire = kFireRamp,
                                       .smoke = {0.42, 0.12, 0.06},
                                       .sparks = {.count = 22,
                                                  .minReach = 0.55,
                                                  .maxReach = 0.95,
                                                  .drag = 2.5,
                                                  .minLife = 0.35,
                                                  .maxLife = 0.9,
                                                  .trail = 0.1,
                                                  .width = 0.8,
                                                  .heat = kSparkRamp},
                                       .peakRadius = 0.78,
                                       .growth = 2.2,
                                       .hotFrames = 2.5,
                                       .cooling = 4.5,
                                       .smokeAmount = 1.2,
                                       .shockwave = true,
                                       .seed = 7101};
// Built at compile time from the ship explosion; only colours and seed differ.
constexpr ExplosionLook kGreenShipExplosion = inGreen(kShipExplosion, 7102);
// A hull hit: smaller and quicker, a few sparks and no shock ring.
constexpr ExplosionLook kHullHit{.fire = kFireRamp,
                                 .smoke = {0.32, 0.09, 0.05},
                                 .sparks = {.count = 8,
                                            .minReach = 0.5,
                                            .maxReach = 0.9,
                                            .drag = 2.5,
                                            .minLife = 0.3,
                                            .maxLife = 0.8,
                                            .trail = 0.12,
                                            .width = 0.6,
                                            .heat = kSparkRamp},
                                 .peakRadius = 0.75,
                                 .growth = 1.4,
                                 .hotFrames = 2,
                                 .cooling = 2.5,
                                 .smokeAmount = 0.6,
                                 .shockwave = false,
                                 .seed = 7103};
constexpr ExplosionLook kGreenHullHit = inGreen(kHullHit, 7104);

// covers() compares these names with the effect table's names exactly. None is numbered, so no
// digit-suffixed names match.
constexpr std::array<NamedEffect, 6> kExplosions = {{
    {"explosion", [](const assets::ParticleFile& f) { return paintExplosion(f, kShipExplosion); }},
    {"explosiongreen", [](const assets::ParticleFile& f) { return paintExplosion(f, kGreenShipExplosion); }},
    {"smallexplosion", [](const assets::ParticleFile& f) { return paintExplosion(f, kHullHit); }},
    {"smallexplosiongreen", [](const assets::ParticleFile& f) { return paintExplosion(f, kGreenHullHit); }},
    {"particles", [](const assets::ParticleFile& f) { return paintSparkSpray(f, kSparkRamp, 7105); }},
    {"particlesgreen",
     [](const assets::ParticleFile& f) { return paintSparkSpray(f, kGreenSparkRamp, 7106); }},
}};

}  // namespace

std::span<const NamedEffect> explosionEffects() { return kExplosions; }

// Paints a single square frame at any size, outside the strip layout. A fresh burst with the ship
// explosion's seed is built on every call.
art::LightField shipExplosion(int frame, int size) {
  art::LightField cell(size, size);
  paintExplosionFrame(cell, kShipExplosion, art::SparkBurst(kShipExplosion.sparks, kShipExplosion.seed),
                      frame);
  return cell;
}

}  // namespace vx::assetgen::effects
