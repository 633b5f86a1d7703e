#pragma once
// The colour of a weapon mount's mark on the wireframe: grey while it charges,
// then red, yellow and green; bright green when it could fire this moment.
#include "platform/canvas.h"
#include "state/tlod.h"

namespace vx::hud {

enum class MountKind { Beam, Launcher };  // launchers and pulse cannons share their steps

// readiness: charge or load in per cent of full; bearsOnTarget: the target is
// seen, in range and inside the mount's firing sector.
CanvasPen readinessPen(MountKind kind, double readiness, byte state, bool bearsOnTarget);

}  // namespace vx::hud
