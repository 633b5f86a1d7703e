#include "ships/power.h"
#include "ships/power_torpedo_slots.h"
#include "ships/report_warheads.h"

namespace vx {

namespace {

void announceLoading(ReportLog& lines, const Tlod& ship) {
  const std::string_view line = warheadLoadingLine(ship, ship.torpedoKind);
  if (!line.empty()) postUnlessNewest(lines, line);
}

}  // namespace

// Every torpedo in a tube, loaded or loading, goes back to the old kind's
// magazine. The tubes are then allotted warheads of the selected kind in
// order while the magazine lasts; a tube takes its warhead out of the
// magazine only when it starts reloading.
void refillTubes(Tlod& ship, int oldKind) {
  int unallotted = ship.torpedoStock[ship.torpedoKind];
  forEachTorpedoSlot(ship, [&](TorpedoSlot& slot) {
    if (slot.reloadCounter > 0) ++ship.torpedoStock[oldKind];
    slot.reloadCounter = 0;
    slot.ready = 0;
    slot.reloadable = unallotted > 0 ? 1 : 0;
    if (unallotted > 0) --unallotted;
  });
}

void switchWarheads(TForm1& form, Tlod& ship) {
  const int oldKind = ship.torpedoKind;
  // A ship read with no valid warhead selection has no magazine to switch.
  if (oldKind != kSpecialWarhead && oldKind != kStandardWarhead) return;
  if (oldKind == kSpecialWarhead) {
    ship.torpedoKind = kStandardWarhead;
    announceLoading(form.ReportLines, ship);
  } else if (ship.torpedoStock[kSpecialWarhead] > 0) {
    ship.torpedoKind = kSpecialWarhead;
    announceLoading(form.ReportLines, ship);
    form.Latches.exhaustedReported = 0;
  }
  // With no special warheads left the switch only reloads the tubes.
  refillTubes(ship, oldKind);
}

}  // namespace vx
