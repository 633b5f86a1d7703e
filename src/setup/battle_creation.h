#pragma once
// Turning the chosen fleets into ships on the map.
#include "platform/text_file.h"
#include "state/form.h"

namespace vx {

// Creates ShipCount = FleetTotal ships from SideOneClass/SideTwoClass (side 1
// first; ship 1 is the player's), loads their definitions and pictures,
// places both fleets, generates the star field and gives every ship its
// starting state. Throws DataError for a missing or malformed file.
void vytvorlodezacnihru(TForm1& form);

// The values of panel.txt: a label line before each. Throws DataError naming
// the line for a value that is missing, malformed or off the screen.
Array1<int, 8> readPanelLayout(TextReader in);

// Clears every field of the form that belongs to one battle (ships, end flags,
// report lines, timers and latches, stasis, key delays), so that each battle
// of a run starts as the first did. HudMode is the player's for the whole run.
void clearBattleState(TForm1& form);

// PanelLayout from "panel.txt"; part of battle creation. Throws DataError.
void readPanelLayout(TForm1& form);

}  // namespace vx
