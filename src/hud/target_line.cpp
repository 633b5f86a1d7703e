// The target line across the top of the screen: who the target is, its
// subsystem under aim, its armour, hull and shields.
#include <string>

#include "hud/hud_colours.h"
#include "hud/panel_sections.h"
#include "hud/panel_text.h"
#include "hud/player_target.h"
#include "hud/ship_readouts.h"

namespace vx::hud {

namespace {

// The black band covers rows 0 to 14, and the purple rule covers rows 14 to 18, inset 10 pixels
// from each screen edge.
constexpr int kBandHeight = 14, kRuleBottom = 18, kRuleInset = 10;
constexpr int kSubsystemX = 860;
// Only a width of exactly 800 counts as narrow; any other width shows the subsystem column.
constexpr int kNarrowScreen = 800;  // no room for the subsystem column

// Values of ship1.targetSubsystem that get a state colour; any other value falls to orange.
enum Subsystem { kEngines = 4, kEnergySource = 5, kTractorBeam = 7, kSensors = 8, kCloakingDevice = 9 };

// States are compared against ordered thresholds: above kInoperative grey, above kDamaged red,
// above kIntact yellow, otherwise orange.
TColor partStateColour(byte state) {
  if (state > kInoperative) return kGrey;
  if (state > kDamaged) return kRed;
  if (state > kIntact) return kYellow;
  return kOrange;
}

// 0 or 1 units give grey, 2 to 4 red, 5 to 7 yellow, and 8 or more orange.
TColor energySourceColour(byte units) {
  if (units < 2) return kGrey;
  if (units < 5) return kRed;
  if (units < 8) return kYellow;
  return kOrange;
}

// The aimed subsystem in the colour of its state where the panel knows it.
TColor subsystemColour(byte subsystem, const Tlod& target) {
  switch (subsystem) {
    case kEngines: return partStateColour(target.engineState);
    case kTractorBeam: return partStateColour(target.tractorState);
    case kSensors: return partStateColour(target.sensorState);
    case kCloakingDevice: return partStateColour(target.cloakState);
    case kEnergySource: return energySourceColour(target.energySource);
    default: return kOrange;
  }
}

void drawBand(TForm1& form, Canvas& canvas) {
  canvas.brush = {kPurple, BrushStyle::Solid};
  canvas.fillRect({kRuleInset, kBandHeight, form.ScreenWidth - kRuleInset, kRuleBottom});
  canvas.brush.color = kBlack;
  canvas.fillRect({0, 0, form.ScreenWidth, kBandHeight});
}

}  // namespace

void drawTargetLine(TForm1& form) {
  // HudMode 3 or higher hides the whole target line.
  if (form.HudMode >= 3) return;
  Canvas& canvas = form.Draw.canvas();
  const bool wide = form.ScreenWidth != kNarrowScreen;
  // Band and headings are drawn before the target check, so the line stays laid out when there is
  // no living target.
  drawBand(form, canvas);
  setFont(canvas, "default", 8);
  writeOn(canvas, 10, 0, "TARGET", kLightBlue, kBlack);
  writeReadoutHeadings(canvas, 0);
  if (wide) writeOn(canvas, 770, 0, "SUBSYSTEM", kLightBlue, kBlack);
  const Tlod& ship1 = form.Ships[1];
  const Tlod* target = livingTarget(form);
  if (!target) return;
  // The subsystem name needs a wide screen and ship 1's sensors below kDestroyed.
  if (wide && ship1.sensorState < kDestroyed)
    writeOn(canvas, kSubsystemX, 0, ship1.targetSubsystemName, subsystemColour(ship1.targetSubsystem, *target), kBlack);
  writeOn(canvas, 80, 0, target->shipName, kOrange, kBlack);
  writeOn(canvas, 230, 0, target->className, kOrange, kBlack);
  writeShipReadouts(canvas, form, *target, 0);
  // Must follow writeShipReadouts so its inverted letter lands on top of the plain one.
  writeFacingShield(canvas, form, *target, 0);
}

}  // namespace vx::hud
