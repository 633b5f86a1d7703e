#pragma once
// Aiming at a part the target does not have is no use: the aim moves on.
#include "state/tlod.h"

namespace vx {

// Steps over subsystems the target lacks; each rule is tried once, in this
// order, so a ship without tubes, cannons and beams goes 1 -> 4 in one call,
// a station is never aimed at its engines and a ship without a cloak never
// at the cloaking device (which falls back to the hull).
int skipMissingSubsystem(int subsystem, const Tlod& target);

}  // namespace vx
