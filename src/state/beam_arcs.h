#pragma once
// Which bearings a beam emitter can fire into, by its arc code.
namespace vx {

// True when `relativeBearing` (0..256 from the ship's heading) lies in one of
// the 32-step sectors that `arcCode` opens; sector bounds count on both sides.
bool beamArcCovers(int arcCode, double relativeBearing);

}  // namespace vx
