/*
 * Builds a battle from the chosen fleets. vytvorlodezacnihru clears the last battle, reads the
 * panel layout, creates FleetTotal ships and loads side 1's ships before side 2's. It then places
 * them around the view centre and gives each its starting state. Order matters: BattleSeed9 is
 * drawn before any definition is read with it, and each sprite is loaded before prepareShip
 * measures it. The scenario's advanced section is applied after all defaults, and strength is
 * computed last from the final values.
 */
#include "setup/battle_creation.h"

#include <cmath>

#include "assets/assets.h"
#include "assets/ship_catalogue.h"
#include "platform/text_file.h"
#include "setup/scenario_files.h"
#include "ships/ship_definition.h"
#include "ships/ship_geometry.h"
#include "state/named_classes.h"
#include "state/rounding.h"
#include "state/sound_level.h"
#include "view/map_view.h"

namespace vx {

namespace {

// Offsets from the view centre by place within the side (side 1's first
// place is ship 1 itself at the centre).
struct Offset {
  int dx, dy;
};
// Entry k-1 is the place of side 1's ship k; placeFleets starts at ship 2, so entry 0 only records
// that ship 1 stays at the centre.
constexpr std::array<Offset, 9> kSideOnePlaces = {{
    {0, 0}, {-400, -300}, {-400, 300}, {-800, -600}, {-800, 0}, {-800, 600}, {-1200, -900}, {-1200, -300}, {-1200, 300},
}};
// Side 2's ship k is ship SideCount[1] + k and takes entry k-1, so its first ship sits 500 right
// of ship 1.
constexpr std::array<Offset, 9> kSideTwoPlaces = {{
    {500, 1}, {900, -301}, {900, 301}, {1300, -601}, {1300, 1}, {1300, 601}, {1700, -601}, {1700, 1}, {1700, 601},
}};

}  // namespace

void readPanelLayout(TForm1& form) {
  TextReader in = TextReader::open(form.files, "\\data\\game\\interface\\panel.txt");
  for (int i = 1; i <= 8; ++i) {
    in.readLine();  // the label
    form.PanelLayout[i] = int(in.readLineInteger("panel layout value " + std::to_string(i)));
  }
}

namespace {

void createShips(TForm1& form) {
  form.ShipCount = form.FleetTotal;
  form.Ships[1] = Tlod(0, 255, form.CentreX, form.CentreY);
  // Starting positions that placeFleets later rewrites for the fleets; ship 3, for example, starts
  // at CentreX + 650 and y 550.
  for (int o = 2; o <= form.ShipCount; ++o) form.Ships[o] = Tlod(128, 255, form.CentreX + 100 * o + 350, 150 * o + 100);
}

void loadShip(TForm1& form, int n, int classCode) {
  form.LoadingShipIndex = byte(n);
  Tlod& ship = form.Ships[n];
  readShipDefinition(ship, form.files, definitionName(classCode), form.LoadingShipIndex, form.BattleSeed9);
  nactizesoub(form, spritePath(classCode), kShips);
  ship.imageIndex = byte(n - 1);
}

void loadFleets(TForm1& form) {
  int n = 0;
  for (int k = 1; k <= form.SideCount[1]; ++k) {
    loadShip(form, ++n, form.SideOneClass[k]);
    // Only side 1's first ship, the player's, gets a wireframe picture.
    if (k == 1) nactizesoub(form, wireframePath(form.SideOneClass[k]), kWireframes);
    // Each target is stored as a ship number: SideOneTarget[k] counts within side 2, so adding
    // SideCount[1] gives the ship index. With 3 ships on side 1, target 2 becomes ship 5.
    form.Ships[n].target = byte(form.SideOneTarget[k] + form.SideCount[1]);
    form.Ships[n].side = 1;
  }
  int sideOneTarget = 0;  // side 2 spreads its ships over side 1's
  for (int k = 1; k <= form.SideCount[2]; ++k) {
    loadShip(form, ++n, form.SideTwoClass[k]);
    // Round robin: with 2 ships on side 1, side 2's ships target 1, 2, 1, 2 and so on.
    if (++sideOneTarget > form.SideCount[1]) sideOneTarget = 1;
    form.Ships[n].target = byte(sideOneTarget);
    form.Ships[n].side = 2;
  }
}

void placeFleets(TForm1& form) {
  for (int n = 2; n <= form.SideCount[1]; ++n) {
    form.Ships[n].heading = 0;
    form.Ships[n].x = form.CentreX + kSideOnePlaces[std::size_t(n - 1)].dx;
    form.Ships[n].y = form.CentreY + kSideOnePlaces[std::size_t(n - 1)].dy;
  }
  for (int k = 1; k <= form.SideCount[2]; ++k) {
    Tlod& ship = form.Ships[form.SideCount[1] + k];
    ship.x = form.CentreX + kSideTwoPlaces[std::size_t(k - 1)].dx;
    ship.y = form.CentreY + kSideTwoPlaces[std::size_t(k - 1)].dy;
  }
}

void allocatePower(Tlod& ship) {
  ship.powerWeapons = 4;
  ship.powerShields = 3;
  ship.powerEngines = 3;
  // The default split is 4/3/3; each special class moves all power off the system it drops, and
  // every case still totals 10.
  if (ship.className == special::kStarbase || ship.className == special::kInstallation) {
    ship.powerShields = 6;
    ship.powerEngines = 0;
  } else if (ship.className == special::kTransport) {
    ship.powerShields = 7;
    ship.powerWeapons = 0;
  } else if (ship.className == special::kExplorer) {
    ship.powerShields = 0;
    ship.powerWeapons = 7;
  }
}

void setAllPartsIntact(Tlod& ship) {
  for (auto& group : ship.torpedoGroups) group.launcherState.fill(kIntact);
  for (auto& group : ship.pulseGroups) group.cannonState.fill(kIntact);
  ship.beamState.fill(kIntact);
  ship.shieldEmitterState.fill(kIntact);
  ship.engineState = ship.tractorState = ship.sensorState = ship.cloakState = kIntact;
}

void prepareShip(TForm1& form, int n) {
  Tlod& ship = form.Ships[n];
  resetEngineTrails(ship);
  const Bitmap& sprite = form.ImageListShips[ship.imageIndex].picture;
  // The radius needs the sprite that loadShip loaded, so prepareShip must follow loadFleets.
  ship.radius = shipRadius(ship, sprite.width(), sprite.height());
  for (int i = 1; i <= 4; ++i) ship.shieldPct[i] = ship.shield[i] / 100;
  ship.armourPct = ship.armour / 100;
  ship.hullPct = ship.hull / 100;
  ship.energyPercent = ship.energy / 100.0;
  ship.maxSpeedCopy = ship.maxSpeed;
  allocatePower(ship);
  // Both values depend on the ship number: ship 1 gets 38 and 950, ship 5 gets 30 and 1150.
  ship.shieldRegenInterval = 40 - 2 * n;
  ship.pulseRecharge = 900 + 50 * n;
  ship.energyRegenInterval = 1000;
  ship.hullRepairInterval = 100;
  ship.explosionPending = 1;
  ship.lossUncounted = 1;
  ship.damageEffectFrame.fill(250);
  ship.sensorStrengthBase = ship.sensorStrength;
  ship.energySource = 10;
  ship.breachCountdown = 310;
  setAllPartsIntact(ship);
  ship.targetSubsystemName = "Primary hull";
}

void prepareFlagship(Tlod& ship) {
  ship.shieldsAtStart = roundToInt(ship.shield[1] + ship.shield[2] + ship.shield[3] + ship.shield[4]);
  if (ship.className == special::kFalchion) {  // it enters the battle unseen
    ship.cloaked = 1;
    ship.sensorVisible = 0;
  }
}

}  // namespace

void clearBattleState(TForm1& form) {
  form.Ships.fill(Tlod{});  // also the places the last battle used beyond this one's ShipCount
  form.SideTwoDestroyed = form.SideOneDestroyed = form.EnemyEscaped = form.PlayerEscaped = 0;
  form.ReportLines.fill("");
  form.ReportTimers.fill(0);
  form.Latches = {};
  form.SideInStasis.fill(0);
  form.StasisTimer = 0;
  form.SideStrength.fill(0);
  form.BeamKindFiring.fill(0);
  form.ViewShiftX = form.ViewShiftY = 0;
  form.Delays = {};
  form.Flashes = {};
  form.HudKeyDelay = form.SingleKeyDelay = form.SalvoKeyDelay = form.PulseKeyDelay = 0;
  form.FleetListShown = 0;
}

void vytvorlodezacnihru(TForm1& form) {
  clearBattleState(form);  // includes steps 9 and 11: the end flags and the report lines
  form.ImageListShips.clear();
  form.ImageListWireframes.clear();
  readPanelLayout(form);
  applySoundLevel(form);
  createShips(form);
  form.BattleSeed9 = byte(form.random(9));
  loadFleets(form);
  placeFleets(form);
  generujhvezdy(form);
  for (int n = 1; n <= form.ShipCount; ++n) prepareShip(form, n);
  prepareFlagship(form.Ships[1]);
  form.RadarDivisor = 64;
  form.ZoomLevel = 1;
  form.MapScale = 1;
  zmenmeritko(form, 1, 1);
  if (!form.ScenarioName.empty()) applyAdvancedSection(form);
  for (int n = 1; n <= form.ShipCount; ++n) form.Ships[n].strength = shipStrength(form.Ships[n]);
}

}  // namespace vx
