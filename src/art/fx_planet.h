#pragma once
// Lit spheres: planets, moons and asteroids-to-scale. A surface function says
// what the ground looks like at each point; the painter adds the light from
// the upper left with a soft terminator, relief, gloss, clouds, a glowing
// atmosphere rim and an optional ring in the equatorial plane.
#include <cstdint>
#include <functional>
#include <optional>

#include "art/fx_light_field.h"
#include "art/fx_vector.h"

namespace vx::art {

// The key light of every scene: from the upper left, a little toward the viewer.
inline const Vec3 kKeyLight = normalized({-0.7, -0.5, 0.45});

struct SurfaceSample {
  Rgb albedo{};
  double gloss = 0;   // specular shine of water and ice
  Rgb glow{};         // own light (lava), outshone a little by daylight
  double cloud = 0;   // cloud cover over the ground, 0..1
  Rgb nightLights{};  // own light that only shows in the dark (cities)
};

// What the ground is like at `p`, a point of the unit sphere in the planet's
// own frame (y is its axis), and how high it stands there; without heights
// the ground lies smooth.
struct Surface {
  std::function<SurfaceSample(const Vec3& p)> ground;
  std::function<double(const Vec3& p)> height{};
};

struct RingLook {
  double inner, outer;  // in planet radii
  Rgb color;
  double opacity;      // of the densest band
  std::uint32_t seed;  // band pattern
};

struct PlanetLook {
  Rgb atmosphere{};               // black: airless
  double atmosphereDepth = 0.05;  // halo width in planet radii
  double relief = 0;              // how strongly heights tilt the light
  double spin = 0;                // radians: which side of the planet faces us
  double poleTilt = 0.25;         // radians: the north pole leans toward the viewer
  double axisAngle = 0;           // radians: the axis turns in the picture
  Rgb cloudColor{0.95, 0.96, 1};
  std::optional<RingLook> ring{};
};

// How far from the centre the planet, its halo and ring reach, in planet radii.
double planetReach(const PlanetLook& look);

// Paints the planet of `radius` pixels centred at (cx, cy) over what the field
// holds; the light direction is in view space (x right, y down, z to viewer).
void paintPlanet(LightField& field, double cx, double cy, double radius, const PlanetLook& look,
                 const Surface& surface, const Vec3& light = kKeyLight);

}  // namespace vx::art
