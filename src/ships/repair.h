#pragma once
// Damage control: parts come back one state at a time, the hull regenerates.
#include "state/report_lines.h"
#include "state/tlod.h"

namespace vx {

// Ticks a damaged part needs to come back one state: Synthex crews are faster.
int repairInterval(const Tlod& ship);

// One tick of repair for a living ship. The player's ship also reports its
// cloaking device coming back.
void repairShip(Tlod& ship, bool isPlayersShip, ReportLog& reports);

// One tick of hull regeneration: +5 hull every hullRepairInterval ticks while
// the hull is below 100 % and the game runs.
void regenerateHull(Tlod& ship, bool paused);

}  // namespace vx
