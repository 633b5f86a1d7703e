#include "ships/commands_cloak.h"

#include <algorithm>
#include <string_view>

#include "ships/commands_rules.h"
#include "state/named_classes.h"

namespace vx {

namespace {

constexpr int kStasisTicks = 600;

struct StasisClass {
  std::string_view className;
  int energyCost;  // more than this is needed to create the field
};
constexpr StasisClass kStasisClasses[] = {{special::kAugury, 270}, {special::kTessel, 100}};

// Tab toggles the cloak only from fully seen or fully hidden; while it fades
// it cannot be reversed.
constexpr int kDecloakBelow = 95;
constexpr int kCloakAbove = 245;
constexpr int kFadeStep = 3;
constexpr int kFadedOut = 45;  // a cloaked ship never fades quite away
constexpr int kFadedIn = 250;

bool cloakFailing(const Tlod& ship) {
  return ship.cloakState == kInoperative || ship.cloakState == kDestroyed;
}

const StasisClass* stasisClassOf(const Tlod& ship) {
  const auto* found = std::ranges::find(kStasisClasses, ship.className, &StasisClass::className);
  return found == std::end(kStasisClasses) ? nullptr : found;
}

// Holds every enemy ship where it is until the field collapses.
void createStasis(TForm1& form, int energyCost) {
  form.SideInStasis[2] = 1;
  form.StasisTimer = kStasisTicks;
  form.Ships[1].energy -= energyCost;
  post(form.ReportLines, "TEMPORAL STASIS FIELD CREATED");
  for (int n = 1; n <= form.ShipCount; ++n) {
    Tlod& ship = form.Ships[n];
    if (ship.side != 2) continue;
    ship.speed = 0;
    ship.tractorActive = 0;
  }
}

// The enemy's best living sensors find a cloaked ship soonest.
void startDetectionClock(TForm1& form) {
  Tlod& ship = form.Ships[1];
  int strongest = -1;
  for (int n = 1; n <= form.ShipCount; ++n) {
    const Tlod& other = form.Ships[n];
    if (other.side != ship.side && other.hull > 0) strongest = std::max(strongest, int(other.sensorStrength));
  }
  if (strongest >= 0) ship.cloakDetectTimer = 3000 - 30 * strongest;
}

void engageCloak(TForm1& form) {
  Tlod& ship = form.Ships[1];
  ship.cloaked = 1;
  ship.sensorVisible = 0;
  startDetectionClock(form);
  playSound(form, "cloakdisengaged");
}

void disengageCloak(TForm1& form) {
  Tlod& ship = form.Ships[1];
  ship.cloaked = 0;
  ship.sensorVisible = 1;
  playSound(form, "cloakengaged");
}

void tabKey(TForm1& form) {
  Tlod& ship = form.Ships[1];
  const StasisClass* stasis = stasisClassOf(ship);
  if (stasis && ship.energy > stasis->energyCost && !form.SideInStasis[2]) createStasis(form, stasis->energyCost);
  if (!ship.hasCloak) return;
  if (ship.cloaked && ship.opacity < kDecloakBelow) {
    disengageCloak(form);
  } else if (!ship.cloaked && ship.opacity > kCloakAbove && !cloakFailing(ship)) {
    engageCloak(form);
  }
}

void fade(Tlod& ship) {
  if (ship.cloaked && ship.opacity > kFadedOut) ship.opacity = byte(ship.opacity - kFadeStep);
  if (!ship.cloaked && ship.opacity < kFadedIn) ship.opacity = byte(ship.opacity + kFadeStep);
}

}  // namespace

void cloakAndStasisOrders(TForm1& form, const CommandKeys& keys) {
  if (keys.cloak && !sideInStasis(form, form.Ships[1].side)) tabKey(form);
  fade(form.Ships[1]);
}

void dropFailedCloak(TForm1& form) {
  const Tlod& ship = form.Ships[1];
  if (ship.cloaked && ship.opacity < kDecloakBelow && cloakFailing(ship)) disengageCloak(form);
}

}  // namespace vx
