#include "weapons/beams.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "ships/commands_rules.h"
#include "state/named_classes.h"
#include "state/beam_arcs.h"
#include "weapons/beams_firing.h"
#include "state/bearing.h"
#include "weapons/fire_control.h"
#include "weapons/weapon_sounds.h"

namespace vx {

namespace {

constexpr double kRangeAtZoomOne = 2000;
constexpr int kVisibleOpacity = 50;   // a ship this faded can neither fire nor be fired at
constexpr int kGateKeyDelay = 20;     // ticks before holding Space orders the next volley
constexpr double kReadyMargin = 5;    // an emitter this close to full charge may fire
constexpr int kAudibleDistance = 3000;
constexpr std::string_view kOutOfRange = "We are not in range to fire beam weapons";

// Volley sound by faction code 1..6.
constexpr std::array<std::string_view, 6> kVolleySounds = {"phaser", "kdisruptor", "rdisruptor",
                                                           "cbeam",  "Bbeam",      "Dbeam"};

bool outOfAction(byte state) { return state == kInoperative || state == kDestroyed; }

void capEmitterStates(Tlod& ship) {
  for (byte& state : ship.beamState) state = std::min(state, byte(kDestroyed));
}

// A ship the beams may lock on: seen, or known to the sensors, or a Falchion
// (which is always worth a shot).
bool canBeEngaged(const Tlod& target) {
  return target.opacity > kVisibleOpacity || target.sensorVisible || target.className == special::kFalchion;
}

// The lowest-numbered charged emitter that bears on the target starts firing;
// at most one per tick, so a volley ripples along the hull. True if one did.
bool startVolley(TForm1& form, Tlod& ship, double bearing) {
  for (int i = 1; i <= ship.beamCount && ship.beamPassPending; ++i) {
    if (ship.beamCharge[i] <= ship.beamMaxCharge[i] - kReadyMargin || outOfAction(ship.beamState[i]) ||
        !beamArcCovers(ship.beamArc[i], bearing))
      continue;
    ship.beamImpactEmitter = form.random(kBeamEmitters) + 1;
    form.random(4);  // two draws the hit effect once used; kept so seeded battles replay
    form.random(kLaunchersPerGroup);
    ship.beamFiring[i] = 1;
    ship.beamPassPending = 0;
    return true;
  }
  return false;
}

void playVolleySound(TForm1& form, const Tlod& ship) {
  if (!form.SoundOn || ship.factionCode < 1 || ship.factionCode > int(kVolleySounds.size())) return;
  form.SoundDistance = distanceVolume(form, ship.x, ship.y);
  if (form.SoundDistance < kAudibleDistance)
    form.DXWaveList1.play(kVolleySounds[std::size_t(ship.factionCode - 1)],
                          -form.SoundAttenuation - form.SoundDistance);
}

// Steps 2 to 6: aiming at the ship's target and opening fire.
void engageTarget(TForm1& form, int n) {
  Tlod& ship = form.Ships[n];
  const Tlod& target = form.Ships[ship.target];
  const double distance = std::hypot(target.x - ship.x, target.y - ship.y);
  const bool inRange = distance <= kRangeAtZoomOne / form.ZoomLevel;
  const bool bothSeen = ship.opacity > kVisibleOpacity && target.opacity > kVisibleOpacity;
  if (!ship.fireBeams || target.hull <= 0) return;
  if (!inRange && bothSeen && n == 1 && ship.target != 1 && ship.hasBeams) post(form.ReportLines, kOutOfRange);
  if (!inRange || ship.opacity <= kVisibleOpacity || !canBeEngaged(target)) return;
  form.Delays.beams = kGateKeyDelay;
  const double bearing = relativeBearing(bearingTo(ship.x, ship.y, target.x, target.y), ship.heading);
  if (startVolley(form, ship, bearing)) playVolleySound(form, ship);
}

// The second call of a tick only drives the emitters drawn over the ship's
// picture, so those drain (and hit) twice as fast.
void driveFiringEmitters(TForm1& form, int n) {
  Tlod& ship = form.Ships[n];
  const bool hasTarget = battleShip(form, ship.target) != nullptr;
  for (int j = 1; j <= ship.beamCount; ++j) {
    if (!ship.beamFiring[j] || !(ship.beamBeforeSprite || ship.beamShown[j])) continue;
    if (hasTarget) {
      fireEmitter(form, n, j);
    } else {
      ship.beamFiring[j] = 0;  // nothing left to pour the charge into
      ship.beamCharge[j] = 0;
    }
  }
}

void recharge(const TForm1& form, Tlod& ship) {
  const bool exempt = ship.className == special::kTessel && ship.side == 1;  // the field is its own
  if ((sideInStasis(form, ship.side) && !exempt) || ship.pulseRecharge <= 0) return;
  for (int k = 1; k <= ship.beamCount; ++k)
    if (!ship.beamFiring[k] && ship.beamMaxCharge[k] > ship.beamCharge[k] && !outOfAction(ship.beamState[k]))
      ship.beamCharge[k] += double(ship.beamMaxCharge[k]) / ship.pulseRecharge;
}

}  // namespace

void beamStep(TForm1& form, int n) {
  Tlod& ship = form.Ships[n];
  capEmitterStates(ship);
  if (battleShip(form, ship.target)) engageTarget(form, n);
  driveFiringEmitters(form, n);
  recharge(form, ship);
}

}  // namespace vx
