#pragma once
// Turning the chosen fleets into ships on the map.
#include "state/form.h"

namespace vx {

// Creates ShipCount = FleetTotal ships from SideOneClass/SideTwoClass (side 1
// first; ship 1 is the player's), loads their definitions and pictures,
// places both fleets, generates the star field and gives every ship its
// starting state. Throws DataError for a missing or malformed file.
void vytvorlodezacnihru(TForm1& form);

// Clears every field of the form that belongs to one battle (ships, end flags,
// report lines, timers and latches, stasis, key delays), so that each battle
// of a run starts as the first did. HudMode is the player's for the whole run.
void clearBattleState(TForm1& form);

// PanelLayout from "panel.txt"; part of battle creation. Throws DataError.
void readPanelLayout(TForm1& form);

}  // namespace vx
