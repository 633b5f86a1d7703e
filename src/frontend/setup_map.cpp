/*
 * Each tick, settles the fleet setup, acts on a left click according to SetupMode, and then draws
 * the map. Drawing comes after the click, so the frame already shows the click's effect.
 */
#include "frontend/setup_map.h"

#include <optional>

#include "frontend/fleet_rules.h"
#include "frontend/setup_map_drawing.h"
#include "frontend/setup_map_layout.h"

namespace vx {

namespace {

void actOnClick(TForm1& form) {
  const int x = form.MouseX, y = form.MouseY;
  const std::optional<FleetPlace> ship = fleetShipAt(form, x, y);
  // Mode 1 adds the selected ship to the side under the pointer, and 2 picks a player ship or
  // targets an enemy one. Mode 3 removes the clicked ship, and 4 autotargets on a click inside the
  // setup area. Any other mode ignores clicks.
  switch (form.SetupMode) {
    case 1:
      if (insideSetupArea(form, x, y)) addSelectedShip(form, setupSideAt(form, x));
      break;
    case 2:
      if (ship && ship->side == 1) pickTargetingShip(form, ship->place);
      if (ship && ship->side == 2) targetEnemyShip(form, ship->place);
      break;
    case 3:
      if (ship) removeShip(form, *ship);
      break;
    case 4:
      if (insideSetupArea(form, x, y)) autotarget(form);
      break;
    default: break;
  }
}

}  // namespace

void setupMapTick(TForm1& form) {
  settleFleetSetup(form);
  if (form.LeftClick) actOnClick(form);
  drawSetupMap(form);
}

}  // namespace vx
