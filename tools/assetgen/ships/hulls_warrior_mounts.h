#pragma once
// The guns on a warrior hull, each a small lit detail in its faction's style:
// turrets with barrels facing out, recessed torpedo hatches, glowing emitters.
#include "assetgen/ships/hull.h"
#include "assetgen/ships/hulls_warrior_canvas.h"
#include "assetgen/ships/hulls_warrior_look.h"

namespace vx::assetgen::ships::warrior {

void paintMounts(art::HullRelief& relief, const FactionLook& look, const Canvas& canvas, const MountPlan& mounts);

}  // namespace vx::assetgen::ships::warrior
