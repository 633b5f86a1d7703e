#include "hud/mount_readiness.h"

#include "hud/hud_colours.h"

namespace vx::hud {

namespace {

// The upper bound of each step, by kind: grey, red, yellow; above them green.
struct ReadinessSteps {
  double grey, red, yellow;
};
constexpr ReadinessSteps kBeamSteps{30, 60, 95};
constexpr ReadinessSteps kLauncherSteps{30, 60, 99};

}  // namespace

CanvasPen readinessPen(MountKind kind, double readiness, byte state, bool bearsOnTarget) {
  if (state == kDestroyed) return {kBlack, 1};
  if (state == kInoperative) return {kRed, 1};
  const ReadinessSteps& steps = kind == MountKind::Beam ? kBeamSteps : kLauncherSteps;
  if (readiness <= steps.grey) return {kGrey, 1};
  if (readiness <= steps.red) return {kRed, 1};
  if (readiness <= steps.yellow) return {kYellow, 2};
  return {bearsOnTarget ? kBrightGreen : kGreen, 1};
}

}  // namespace vx::hud
