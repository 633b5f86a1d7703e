#pragma once
// Where the setup map puts things: the two fleet columns, the ship icons and
// the setup area that adding and autotargeting react to.
#include <optional>

#include "platform/bitmap.h"
#include "state/form.h"

namespace vx {

// A ship on the setup map: its side (1 the player's, 2 the enemy) and its
// place within the side, from 1.
struct FleetPlace {
  int side = 0;
  int place = 0;
};

// The catalogue index of the ship at that place.
int shipClassAt(const TForm1& form, FleetPlace ship);

// The icon of a ship: its preview at 65 % size, centred on its column.
Rect shipIconRect(const TForm1& form, FleetPlace ship);
// The same icon size centred on (x, y), for the preview that follows the pointer.
Rect iconRectAround(const TForm1& form, int x, int y);

bool insideSetupArea(const TForm1& form, int x, int y);
// The side a click at x in the setup area adds to: the left third is the player's.
int setupSideAt(const TForm1& form, int x);

// The ship whose icon holds (x, y), if any.
std::optional<FleetPlace> fleetShipAt(const TForm1& form, int x, int y);

}  // namespace vx
