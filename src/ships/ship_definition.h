#pragma once
// Ship class definition files: every number of a class, one value per line,
// read into a ship record at battle creation.
#include <string_view>

#include "platform/data_tree.h"
#include "state/tlod.h"

namespace vx {

// Reads "\data\game\" + definitionName + ".dat" into the ship, then names the
// ship: the ten ships of a battle take ten different names from the list,
// chosen by the ship's number and the battle's seed (0..8).
// Throws DataError naming the file, the line and the value expected.
void readShipDefinition(Tlod& ship, const DataTree& files, std::string_view definitionName,
                        int loadingShipIndex, int battleSeed9);

// Which of the file's names (0 = the first) a ship takes.
int shipNameLine(int loadingShipIndex, int battleSeed9);

}  // namespace vx
