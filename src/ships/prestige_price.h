#pragma once
// What a ship class costs in prestige.
#include "platform/data_tree.h"

namespace vx {

// The sum of the class's shields, hull and armour, rounded after every
// addition; a few classes have fixed prices. Throws DataError for a missing
// or malformed definition file.
int nactiprestige(const DataTree& files, int catalogueIndex);

}  // namespace vx
