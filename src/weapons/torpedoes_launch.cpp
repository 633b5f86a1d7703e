// Salvo and single fire: which tubes launch, and where their torpedoes go.
#include <string_view>

#include "weapons/fire_control.h"
#include "weapons/torpedoes_steps.h"
#include "weapons/weapon_sounds.h"

namespace vx {

namespace {

constexpr double kRange = 4000;
constexpr std::string_view kOutOfRange = "We are not in range to fire torpedoes";
constexpr int kFireKeyDelay = 10;
// A target this close to the axis gets its torpedo along the bearing; nearer
// the edge of the arc the torpedo leaves kEdgeOffset steps off the bearing,
// towards the axis, and turns in on the target.
constexpr int kStraightShot = 22;
constexpr int kEdgeOffset = 21;

byte launchHeading(const Tlod& ship, int g) {
  if (ship.axisFire) return groupAxis(ship, g);
  const byte offsetA = ship.arcOffsetA[g], offsetB = ship.arcOffsetB[g];
  if (offsetA < kStraightShot || offsetB < kStraightShot) return ship.bearingToTarget;
  const bool anticlockwiseOfAxis = offsetA <= kHalfArc;
  return byte(anticlockwiseOfAxis ? ship.bearingToTarget + kEdgeOffset : ship.bearingToTarget - kEdgeOffset);
}

void launch(TForm1& form, int n, int g, int j, TorpedoSlot& slot, bool reloadable) {
  Tlod& ship = form.Ships[n];
  const TorpedoGroup& group = ship.torpedoGroups[g];
  const MapPoint mount = mountPosition(ship, group.launcherAngle[j], group.launcherRadius[j]);
  slot.slotX = mount.x;
  slot.slotY = mount.y;
  slot.inFlight = 1;
  slot.launchedAtWarp = ship.warping == 1;
  countShot(form, n, &Tlod::torpedoesFiredByPlayer);
  slot.slotTarget = ship.target;
  slot.slotKind = ship.torpedoKind;
  slot.reloadable = reloadable;
  playAtDistance(form, "photonsnd", ship.x, ship.y);
  slot.slotHeading = launchHeading(ship, g);
  slot.flightCounter = 0;
  slot.reloadCounter = 0;
  slot.ready = 0;
}

// Every working launcher fires its highest ready tube. The magazine copy
// decides which of the emptied tubes will be reloaded.
void fireSalvo(TForm1& form, int n, int g, int& magazine) {
  TorpedoGroup& group = form.Ships[n].torpedoGroups[g];
  for (int j = 1; j <= group.launcherCount; ++j) {
    if (!mountWorks(group.launcherState[j])) continue;
    const int s = highestReadySlot(group.slots[j], group.slotCount[j]);
    if (s == 0) continue;
    launch(form, n, g, j, group.slots[j][s], magazine > 0);
    --magazine;
    form.SalvoKeyDelay = kFireKeyDelay;
  }
}

// One torpedo from the next launcher round the group that has a ready tube.
void fireSingle(TForm1& form, int n, int g) {
  Tlod& ship = form.Ships[n];
  TorpedoGroup& group = ship.torpedoGroups[g];
  Array1<int, kLaunchersPerGroup> readySlot{};
  for (int j = 1; j <= group.launcherCount; ++j)
    if (mountWorks(group.launcherState[j])) readySlot[j] = highestReadySlot(group.slots[j], group.slotCount[j]);
  int next = group.nextLauncher;
  for (int tries = 0; tries <= kLaunchersPerGroup; ++tries) {  // once round a full group, and one more
    next = next + 1 > group.launcherCount ? 1 : next + 1;
    if (readySlot[next] != 0) break;
  }
  group.nextLauncher = byte(next);
  if (readySlot[next] == 0) return;
  launch(form, n, g, next, group.slots[next][readySlot[next]], ship.torpedoStock[ship.torpedoKind] > 0);
  form.SingleKeyDelay = kFireKeyDelay;
}

}  // namespace

void fireTorpedoes(TForm1& form, int n, int g, int& magazine) {
  const Tlod& ship = form.Ships[n];
  if (takeAim(form, n, g, {ship.fireSalvo, kRange, kOutOfRange})) fireSalvo(form, n, g, magazine);
  if (takeAim(form, n, g, {ship.fireSingle, kRange, kOutOfRange})) fireSingle(form, n, g);
}

}  // namespace vx
