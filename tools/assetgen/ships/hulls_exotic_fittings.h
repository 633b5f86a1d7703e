#pragma once
// The fittings every exotic hull shows: pulse-cannon turrets, torpedo
// hatches and beam emitters where the mount plan put them, and engine glow.
#include "art/fx_color.h"
#include "art/ship_exotic_relief.h"
#include "assetgen/ships/hull.h"

namespace vx::assetgen::ships::exotic {

struct Fittings {
  art::Rgb body;      // turret and hatch plating
  art::Rgb energy;    // muzzles, tube mouths and emitters
  art::Rgb engine;    // exhaust glow
  double size = 2.5;  // turret radius in pixels
  double engineRadius = 6;
};

// Turret radius suited to a sprite of this length.
double fittingSize(int length);

void paintFittings(art::ReliefCanvas& canvas, const HullShape& shape, const MountPlan& mounts, const Fittings& look);

}  // namespace vx::assetgen::ships::exotic
