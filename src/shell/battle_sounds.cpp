/*
 * Each tick, stops looping sounds that have no source left: the tractor hum when no ship's tractor
 * is active, and a faction's beam sound when none of its living ships has a beam firing.
 * holdTractoredShips also zeroes the speed of every tractor target.
 */
#include "shell/battle_sounds.h"

#include <array>
#include <string_view>

namespace vx {

namespace {

// Beam sound of each faction code 1..6.
constexpr std::array<std::string_view, 6> kBeamSounds = {"phaser", "kdisruptor", "rdisruptor",
                                                         "Cbeam", "Bbeam", "Dbeam"};

}  // namespace

void holdTractoredShips(TForm1& form) {
  bool anyHolding = false;
  for (int n = 1; n <= form.ShipCount; ++n) {
    const Tlod& ship = form.Ships[n];
    if (!ship.tractorActive) continue;
    anyHolding = true;
    // The target is range-checked before indexing; a held ship's speed is zeroed again on each
    // tick it stays held.
    if (ship.target >= 1 && ship.target <= form.ShipCount) form.Ships[ship.target].speed = 0;
  }
  if (!anyHolding) form.DXWaveList1.stop("tractor");
}

void silenceIdleBeams(TForm1& form) {
  // Cleared on each call so that a faction counts as firing only if one of its beams fires this
  // tick.
  form.BeamKindFiring.fill(0);
  for (int n = 1; n <= form.ShipCount; ++n) {
    const Tlod& ship = form.Ships[n];
    if (ship.hull <= 0 || ship.factionCode < 1 || ship.factionCode > 6) continue;
    for (int i = 1; i <= ship.beamCount; ++i)
      if (ship.beamFiring[i]) form.BeamKindFiring[ship.factionCode] = 1;
  }
  // The flags are still recorded with sound off; only the stopping is skipped.
  if (!form.SoundOn) return;
  for (int kind = 1; kind <= 6; ++kind)
    if (!form.BeamKindFiring[kind]) form.DXWaveList1.stop(kBeamSounds[std::size_t(kind - 1)]);
}

}  // namespace vx
