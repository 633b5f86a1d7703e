#pragma once
// The advanced section of a battle file: after the briefing's "#", a line
// "advanced", then keyword lines with their arguments up to a line "$". It
// renames, moves, turns, speeds up, retargets or pre-damages single ships.
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "state/tlod.h"

namespace vx {

enum class Adjustment { Name, Heading, X, Y, Speed, Target, Shield, Armour, Hull };

// One command's effect on ship `ship` (a battle ship number).
struct ShipAdjustment {
  int ship = 1;
  Adjustment what = Adjustment::Name;
  int value = 0;  // heading, position, speed, target ship or percentage
  int arc = 0;    // shield arc 1..4
  std::string name = {};
  bool operator==(const ShipAdjustment&) const = default;
};

// Reads the section that may start at the reader's line (the one after "#");
// none when that line is not "advanced". Throws DataError for a section
// without "$", a number that is not an integer or out of range, a ship
// outside 1..shipCount or a shield arc outside 1..4.
std::vector<ShipAdjustment> readAdvancedSection(TextReader& in, int shipCount);

// Applies one adjustment; percentages scale what the ship definition gave.
void adjustShip(Tlod& ship, const ShipAdjustment& adjustment);

}  // namespace vx
