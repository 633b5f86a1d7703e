#include "ships/power_torpedo_slots.h"
#include "ships/report_warheads.h"
#include "ships/ship_events_steps.h"

namespace vx {

namespace {

bool anyTubeArmed(const Tlod& ship) {
  bool armed = false;
  forEachTorpedoSlot(ship, [&](const TorpedoSlot& slot) { armed = armed || slot.reloadable == 1; });
  return armed;
}

}  // namespace

void reportTorpedoesExhausted(TForm1& form, const Tlod& ship) {
  if (!ship.hasTorpedoes) return;  // a ship without tubes has nothing to run out of
  const int kind = ship.torpedoKind;
  if (kind != kSpecialWarhead && kind != kStandardWarhead) return;
  if (ship.torpedoStock[kind] >= 1 || anyTubeArmed(ship)) return;
  // The standard magazine is reported once, until the special one is loaded
  // again; the special one whenever its line is no longer the newest.
  if (kind == kStandardWarhead) {
    if (form.Latches.exhaustedReported) return;
    form.Latches.exhaustedReported = 1;
  }
  const std::string_view line = warheadsExhaustedLine(ship, kind);
  if (!line.empty()) postUnlessNewest(form.ReportLines, line);
}

}  // namespace vx
