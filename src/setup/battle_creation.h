#pragma once
// Turning the chosen fleets into ships on the map.
#include "state/form.h"

namespace vx {

// Creates ShipCount = FleetTotal ships from SideOneClass/SideTwoClass (side 1
// first; ship 1 is the player's), loads their definitions and pictures,
// places both fleets, generates the star field and gives every ship its
// starting state. Throws DataError for a missing or malformed file.
void vytvorlodezacnihru(TForm1& form);

}  // namespace vx
