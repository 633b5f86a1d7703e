#pragma once
// A blueprint made into a hull design: its shape at a sprite length and the
// painter of its battle sprite.
#include "assetgen/ships/hull.h"
#include "assetgen/ships/hulls_warrior_blueprint.h"

namespace vx::assetgen::ships::warrior {

HullShape shapeOf(const Blueprint& blueprint, int length);
void paintHull(const Blueprint& blueprint, art::ArtImage& sprite, const MountPlan& mounts);

}  // namespace vx::assetgen::ships::warrior
