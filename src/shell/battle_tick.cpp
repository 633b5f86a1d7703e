/*
 * Runs one timer tick: clears the frame, takes the player's commands, then either shows the quote
 * or pause screen or runs the battle and concludes the tick; then flips the frame and handles
 * Enter and Q. runBattle draws back to front: stars, map objects, ship 1, each other living ship
 * in number order, then hit effects, smoke and the targeting indicator. concludeTick then settles
 * the end flags, targets, sounds, wrecks and overlays in step order.
 */
#include "shell/battle_tick.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "ai/ship_ai.h"
#include "hud/bottom_panel.h"
#include "hud/shield_arcs.h"
#include "hud/status_panel.h"
#include "hud/targeting_indicator.h"
#include "shell/battle_screens.h"
#include "shell/battle_sounds.h"
#include "shell/destruction.h"
#include "shell/hit_effects.h"
#include "shell/loading_quote.h"
#include "shell/mission_outcome.h"
#include "shell/retargeting.h"
#include "shell/ship_drawing.h"
#include "shell/smoke_trails.h"
#include "ships/player_commands.h"
#include "ships/repair.h"
#include "ships/ship_events.h"
#include "ships/warp.h"
#include "state/named_classes.h"
#include "state/rounding.h"
#include "view/map_view.h"
#include "weapons/beams.h"
#include "weapons/bioship_weapon.h"
#include "weapons/pulse.h"
#include "weapons/torpedoes.h"
#include "weapons/tractor.h"

namespace vx {

namespace {

constexpr int kEnterButton = 24;
constexpr int kQButton = 12;
constexpr const char* kCreatorProfile = "PELICANUS718";

double hullPercent(const Tlod& ship) { return percentOf(ship.hull, ship.hullPct); }

bool isBioship(const Tlod& ship) { return ship.className == special::kBioship; }

// Step 5: what each fleet still has in shields' stead (armour and hull).
void measureSides(TForm1& form) {
  for (int side = 1; side <= 2; ++side) {
    form.SideStrength[side] = 0;
    for (int n = 1; n <= form.ShipCount; ++n) {
      const Tlod& ship = form.Ships[n];
      if (ship.side == side && ship.hull > 0)
        form.SideStrength[side] = roundToInt(ship.hull + form.SideStrength[side] + ship.armour);
    }
  }
}

// Step 8: the creator's profile sees the frame rate.
void drawFrameRate(TForm1& form) {
  std::string user = form.UserEdit.text;
  // Compared in upper case, so any letter case of the profile name matches.
  std::transform(user.begin(), user.end(), user.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  if (user == kCreatorProfile) form.Draw.canvas().textOut(10, 20, std::to_string(form.Timer.frameRate()));
}

// Steps 11 and 12: who can be seen through a cloak.
void updateSensorVisibility(TForm1& form) {
  Tlod& ship1 = form.Ships[1];
  const auto& frames = ship1.damageEffectFrame;
  // Any of the three damage effect frames below 200 counts as smoking, which makes ship 1 visible
  // even when cloaked.
  const bool smoking = frames[1] < 200 || frames[2] < 200 || frames[3] < 200;
  if (smoking) ship1.sensorVisible = 1;
  if (!smoking && ship1.cloaked && ship1.cloakDetectTimer > 0) ship1.sensorVisible = 0;
  if (form.SideTwoDestroyed) return;
  for (int n = 1; n <= form.ShipCount; ++n) {
    Tlod& ship = form.Ships[n];
    // A hidden ship's detect timer counts down only while it is hidden; below 1 it is seen again.
    // The whole loop is skipped once side 2 is destroyed.
    if (ship.sensorVisible == 0 && --ship.cloakDetectTimer < 1) ship.sensorVisible = 1;
  }
}

// Step 13.
void countDownStasis(TForm1& form) {
  // Counts down only while positive; on reaching 0 both sides leave stasis together.
  if (form.StasisTimer > 0 && --form.StasisTimer < 1) form.SideInStasis[2] = form.SideInStasis[1] = 0;
}

// Step 14.1 and 14.2: the course follows the bow; a crippled ship spins and drifts.
void steerShipOne(TForm1& form) {
  Tlod& ship = form.Ships[1];
  const int percent = roundToInt(hullPercent(ship));
  // At exactly 10 per cent hull with working engines neither branch runs: the course isn't synced
  // and the ship doesn't spin.
  if (percent > 10 && ship.engineState < kDestroyed) ship.desiredHeading = ship.heading;
  if ((percent < 10 || ship.engineState == kDestroyed) && !special::isCube(ship.className) && !ship.warping) {
    // heading is a byte, so +2 wraps 255 to 1; the drift speed is 2 / ZoomLevel, e.g. 1 at zoom 2,
    // unless the tractor holds the ship.
    ship.heading = byte(ship.heading + 2);
    if (!ship.tractorHeld) ship.speed = 2.0 / form.ZoomLevel;
  }
}

// Step 14: the player's ship, its systems round its picture.
void runShipOne(TForm1& form) {
  Tlod& ship = form.Ships[1];
  // A wreck stops moving and runs none of its systems.
  if (ship.hull <= 0) {
    ship.speed = 0;
    return;
  }
  steerShipOne(form);
  torpedoArcTest(form, 1);
  if (ship.hasTorpedoes) torpedoStep(form, 1);
  if (ship.hasPulse) pulseStep(form, 1);
  warpStep(form);
  tractorStep(form, 1);
  ship.beamPassPending = 1;
  // beamBeforeSprite is set for the beam pass before the picture and cleared for the pass after
  // it; a bioship fires its own weapon only in the first slot.
  ship.beamBeforeSprite = 1;
  if (isBioship(ship))
    bioshipWeapon(form, 1);
  else
    beamStep(form, 1);
  drawShip(form, 1);
  ship.beamBeforeSprite = 0;
  if (!isBioship(ship)) beamStep(form, 1);
  shieldArcStep(form, 1);
  repairShip(ship, true, form.ReportLines);
  regenerateHull(ship, form.Paused);
  breachStep(form, 1);
}

// Step 15: every other living ship. A ship held by a stasis field keeps its
// shields and its picture but does nothing else.
void runOtherShip(TForm1& form, int n) {
  Tlod& ship = form.Ships[n];
  // The Tessel class is never held by stasis.
  const bool held = form.SideInStasis[ship.side] == 1 && ship.className != special::kTessel;
  shieldArcStep(form, n);
  if (!held) {
    repairShip(ship, false, form.ReportLines);
    regenerateHull(ship, form.Paused);
    breachStep(form, n);
  }
  // The tractor runs even for a held ship, as long as it isn't warping and isn't a bioship.
  if (!ship.warping && !isBioship(ship)) tractorStep(form, n);
  ship.beamPassPending = 1;
  ship.beamBeforeSprite = 1;
  if (!held && !isBioship(ship)) beamStep(form, n);
  drawShip(form, n);
  if (!held && isBioship(ship)) bioshipWeapon(form, n);
  ship.beamBeforeSprite = 0;
  if (!held && !isBioship(ship)) beamStep(form, n);
  torpedoArcTest(form, n);
  if (ship.hasTorpedoes) torpedoStep(form, n);
  if (ship.hasPulse) pulseStep(form, n);
  // Only a free ship's captain acts.
  if (!held) shipAi(form, n);
}

// Step 19: the end flags, recomputed every tick.
void updateEndFlags(TForm1& form) {
  bool sideOneAlive = false, sideTwoAlive = false;
  for (int n = 1; n <= form.ShipCount; ++n) {
    const Tlod& ship = form.Ships[n];
    if (ship.hull <= 0) continue;
    sideOneAlive |= ship.side == 1;
    sideTwoAlive |= ship.side == 2;
  }
  // Set afresh each tick, so a side counts as destroyed only when none of its ships has hull left.
  form.SideTwoDestroyed = !sideTwoAlive;
  form.SideOneDestroyed = !sideOneAlive;
}

// Steps 6 to 18: the running battle, world first, then every ship, then effects.
void runBattle(TForm1& form) {
  measureSides(form);
  vykreslihvezdy(form);
  odectinepritel(form);
  // Releases ship 1's tractor hold once its hull is above 10 per cent; while held, steerShipOne
  // leaves its speed alone.
  if (hullPercent(form.Ships[1]) > 10) form.Ships[1].tractorHeld = 0;
  drawFrameRate(form);
  form.Draw.canvas().release();
  drawMapObjects(form);
  updateSensorVisibility(form);
  countDownStasis(form);
  runShipOne(form);
  for (int n = 2; n <= form.ShipCount; ++n)
    if (form.Ships[n].hull > 0) runOtherShip(form, n);
  drawHitEffects(form);
  drawSmokeTrails(form);
  // The targeting indicator is skipped in HUD mode 3.
  if (form.HudMode != 3) zamerovaciukazatel(form);
}

// Steps 19 to 28: the outcome of this tick, and what is drawn over the battle.
void concludeTick(TForm1& form) {
  const AimedTarget aimed = aimedTarget(form);  // before step 20 retargets and step 23 clears the wreck
  updateEndFlags(form);
  reassignTargets(form);
  holdTractoredShips(form);
  silenceIdleBeams(form);
  destroyedShips(form);
  const bool shipOneAlive = form.Ships[1].hull > 0;
  // Ship events run only while ship 1 and its side both survive.
  if (!form.SideOneDestroyed && shipOneAlive) shipEvents(form, aimed);
  // The caption shows only while the battle is still undecided and the enemy hasn't escaped.
  if (!shipOneAlive && !form.SideTwoDestroyed && !form.SideOneDestroyed && !form.EnemyEscaped)
    drawObservationMode(form);
  outcomeScreens(form);
  if (shipOneAlive) drawBottomPanel(form);
  if (!form.SideOneDestroyed) statusPanel(form);
  // Leaves the shared canvas with a yellow brush and black font for whatever draws next.
  form.Draw.canvas().brush.color = colors::yellow;
  form.Draw.canvas().font.color = colors::black;
}

}  // namespace

void TimerTimer(TForm1& form) {
  // When the surface can't be drawn, the whole tick is skipped, battle updates included.
  if (!form.Draw.canDraw()) return;
  form.Draw.fill(colors::black);
  playerCommands(form);
  if (form.Paused) {
    if (form.QuoteShowing)
      randomquote(form);
    else
      drawPauseScreen(form);
  } else {
    runBattle(form);
    concludeTick(form);
  }
  form.Draw.flip();
  // Read after the flip: Enter clears the quote and the pause together, and Q leaves only while
  // paused.
  if (form.Input.button(kEnterButton) && form.QuoteShowing) form.QuoteShowing = form.Paused = 0;
  if (form.Input.button(kQButton) && form.Paused) leaveBattle(form);
}

}  // namespace vx
