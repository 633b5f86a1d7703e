/*
 * Runs ship 1's report step each tick. The target is looked up from the number it is given, and
 * checks that need a target are skipped when it is null. Every check posts into the shared
 * ReportLog; then advanceReportLines shifts the waiting line in and drawReportLines paints the
 * shown lines. Because post fills only the single waiting slot 4, a later check in the same tick
 * overwrites an earlier one's text, so the call order decides which report is shown that tick.
 */
#include "ships/ship_events.h"

#include <cmath>

#include "ships/ship_events_steps.h"
#include "state/named_classes.h"

namespace vx {

namespace {

constexpr int kEnemySide = 2;
constexpr double kTractorRange = 1000;  // pixels at zoom 1
constexpr int kTractorEnergy = 10;

// The ship numbered, or null when the number names no ship of the battle.
const Tlod* shipNumbered(const TForm1& form, int n) { return n >= 1 && n <= form.ShipCount ? &form.Ships[n] : nullptr; }

// Posts at most once while the latch is set; nothing in this file clears it, so the report stays
// silenced afterwards.
void postOnce(ReportLog& lines, byte& latch, std::string_view text) {
  if (latch) return;
  post(lines, text);
  latch = 1;
}

void reportOwnCloak(ReportLog& lines, Tlod& ship) {
  if (ship.cloakState == kInoperative)
    postOnce(lines, ship.cloakFailReported, "Our cloaking device is not functional.");
  if (ship.cloakState == kDestroyed)
    postOnce(lines, ship.cloakLostReported, "Our cloaking device has been destroyed.");
}

void reportTargetCore(ReportLog& lines, const Tlod& target) {
  // Checked every tick while the condition holds; repeats are held back only because post skips
  // text already on a shown line.
  if (target.energySource == 0 && target.hull > 0) post(lines, "THEIR WARP CORE IS BREACHED!");
}

void reportTargetCloak(TForm1& form, const Tlod& ship, const Tlod& target) {
  ReportLog& lines = form.ReportLines;
  if (target.cloaked && target.opacity > 200 && target.hull > 0 && target.side == kEnemySide &&
      ship.sensorState == kIntact && ship.hull > 0) {
    // One sweep per cloaking, not a restart on every tick the report stands.
    if (post(lines, "They are cloaking, sir. Beginning tachyon scan.") && form.SoundOn)
      form.DXWaveList1.play("SensorSweep", 0);
  }
  // A decloaking target of the kFalchion class is never announced.
  if (!target.cloaked && target.opacity < 100 && target.className != special::kFalchion)
    post(lines, "Ship decloaking !!");
  if (target.cloaked && target.opacity < 100 && target.cloakDetectTimer == 2)
    post(lines, "Cloaked ship revealed!! Requesting permition to fire, sir!");
}

void reportOwnReveal(ReportLog& lines, const Tlod& ship) {
  if (ship.cloaked && ship.sensorVisible && ship.className != special::kFalchion)
    post(lines, "We have been revealed!!");
}

void reportTractor(TForm1& form, const Tlod& ship, const Tlod& target) {
  // Tractor reports are given only when a tractor order stands, the target has hull left and both
  // ships are more than 50 opaque.
  if (ship.tractorOrder != 1 || target.hull <= 0 || ship.opacity <= 50 || target.opacity <= 50) return;
  ReportLog& lines = form.ReportLines;
  if (ship.tractorState == kDestroyed) {
    post(lines, "Our tractor beam emitor has been destroyed.");
    return;
  }
  // The range shrinks as the view zooms in: at ZoomLevel 2 the limit is 500 pixels.
  if (std::hypot(target.x - ship.x, target.y - ship.y) > kTractorRange / form.ZoomLevel)
    post(lines, "We are not in range to use tractor beam");
  if (ship.energy < kTractorEnergy) post(lines, "Not enough energy for tractor beam");
}

}  // namespace

AimedTarget aimedTarget(const TForm1& form) {
  // Ship 1's current target number; a number that names no ship yields the default of number 0 and
  // hull 0.
  const int n = form.Ships[1].target;
  const Tlod* target = shipNumbered(form, n);
  return target ? AimedTarget{n, target->hull} : AimedTarget{};
}

void shipEvents(TForm1& form) { shipEvents(form, aimedTarget(form)); }

void shipEvents(TForm1& form, const AimedTarget& aimed) {
  Tlod& ship = form.Ships[1];
  const Tlod* target = shipNumbered(form, aimed.number);
  // Without a target only the reports about ourselves apply.
  if (target) reportTargetCore(form.ReportLines, *target);
  reportOwnCloak(form.ReportLines, ship);
  reportTorpedoesExhausted(form, ship);
  if (target) reportTargetCloak(form, ship, *target);
  reportOwnReveal(form.ReportLines, ship);
  if (target) reportTractor(form, ship, *target);
  // Receives the hull passed in through aimed, not the target's current hull, which this tick may
  // already have reset to 0.
  reportThresholds(form, ship, target, aimed.hull);
  // Runs after every post so that a line queued this tick is shifted onto the display in the same
  // tick.
  advanceReportLines(form);
  drawReportLines(form);
}

}  // namespace vx
