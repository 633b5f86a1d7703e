#pragma once
// The catalogue as a table for designers and tools.
#include <ostream>

#include "platform/data_tree.h"

namespace vx {

// One tab-separated line per entry: index, group, base name, class name and
// prestige price. Throws DataError for a missing or malformed definition.
void listShips(const DataTree& files, std::ostream& out);

}  // namespace vx
