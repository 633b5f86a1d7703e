#pragma once
// Starships of our own design for the loading pictures, seen from above:
// shaded vector hulls with panel lines and trim, then engine glow, running
// lights and lit windows added as light.
#include <span>

#include "art/fx_light_field.h"

namespace vx::assetgen::loading {

enum class Hull {
  Lancer,   // sleek cruiser with swept wings
  Bastion,  // heavy battleship in stepped armour
  Dart,     // delta-winged fighter
  Hauler,   // freighter carrying container pods
  Talon,    // raider with forward-swept wings
};

struct Livery {
  art::Rgb plating;  // hull in full light
  art::Rgb trim;     // stripes and markings
  art::Rgb drive;    // engine glow
};

struct Ship {
  Hull hull;
  const Livery* livery;
  double x, y;        // centre, in pixels
  double heading;     // radians; 0 points the nose right, y runs down
  double length;      // pixels
  double thrust = 1;  // engine glow and trail strength
  double built = 1;   // under construction: the plated part, from the bow
};

// Faction colours.
inline constexpr Livery kConcordLivery{{0.64, 0.68, 0.76}, {0.25, 0.45, 0.95}, {0.45, 0.7, 1}};
inline constexpr Livery kKhareshLivery{{0.58, 0.36, 0.24}, {0.8, 0.15, 0.1}, {0.45, 1, 0.35}};
inline constexpr Livery kVelmariLivery{{0.42, 0.52, 0.44}, {0.2, 0.65, 0.35}, {0.4, 1, 0.5}};
inline constexpr Livery kTorvaneLivery{{0.62, 0.52, 0.3}, {0.9, 0.72, 0.15}, {1, 0.6, 0.25}};
inline constexpr Livery kPrimacyLivery{{0.48, 0.4, 0.58}, {0.62, 0.3, 0.95}, {0.75, 0.5, 1}};
inline constexpr Livery kSynthexLivery{{0.32, 0.36, 0.32}, {0.3, 0.85, 0.4}, {0.4, 1, 0.5}};

// A dark hull seen against the light: for silhouettes.
inline constexpr Livery kShadowLivery{{0.16, 0.16, 0.19}, {0.25, 0.25, 0.3}, {0.6, 0.75, 1}};

// Draws the ships in order (later ones over earlier ones), lit from `lightX,
// lightY` (the direction light comes from, in picture space).
void paintShips(art::LightField& scene, std::span<const Ship> ships, double lightX = -0.8,
                double lightY = -0.6);

}  // namespace vx::assetgen::loading
