#pragma once
// The rules of the setup map: adding ships within the limits, the budget and
// the one-starbase rule; removing them with refund; choosing targets.
#include "frontend/info_panel.h"  // the refusal messages
#include "frontend/setup_map_layout.h"
#include "state/form.h"

namespace vx {

inline constexpr int kMaxFleetTotal = 10;
inline constexpr int kMaxSideCount = 9;

// Add: the selected ship joins `side`, paid from the budget on the player's
// side and counted in the enemy rating on the other. Refusals are shown in
// the info panel.
void addSelectedShip(TForm1& form, int side);

// Remove: the ship leaves the map; the ships after it move up, and the player
// ships' targets keep pointing at the same enemy ships.
void removeShip(TForm1& form, FleetPlace ship);

// Target: a player ship is picked (its target cleared), then an enemy ship
// becomes its target.
void pickTargetingShip(TForm1& form, int place);
void targetEnemyShip(TForm1& form, int place);

// Autotarget: every player ship gets a target, rotating with each use.
void autotarget(TForm1& form);

// The setup map's standing rules: an empty map holds no starbase and is
// back in add mode; a ship is chosen for targeting only in target mode.
void settleFleetSetup(TForm1& form);

}  // namespace vx
