/*
 * Draws one ship's armour, hull and shield readouts on a HUD row at height y, each coloured by how
 * much is left. writeShipReadouts writes armour and hull percentages only while seenBy passes,
 * then the four shield letters only while the ship's opacity is above kUncloakedOpacity.
 * writeFacingShield then writes over one of those letters, the one facing ship 1, with its colours
 * swapped, so it must run after writeShipReadouts on the same row.
 */
#include "hud/ship_readouts.h"

#include <array>
#include <string>

#include "hud/hud_colours.h"
#include "hud/panel_text.h"
#include "state/bearing.h"
#include "state/rounding.h"

namespace vx::hud {

namespace {

// Opacity above 50 counts as visible; shield letters need opacity above 250.
constexpr int kVisibleOpacity = 50, kUncloakedOpacity = 250;
constexpr int kArmourX = 590, kHullX = 705;
// Fore, starboard, port and aft shields (arcs 1 to 4).
constexpr std::array<const char*, 4> kShieldLetters = {"F", "S", "P", "A"};
// Indexed by arc - 1, so arc 1 sits at x 430 and arc 4 at x 490, 20 pixels apart.
constexpr std::array<int, 4> kShieldLetterX = {430, 450, 470, 490};

// True for an allied ship (side 1), or one visible by opacity or by sensors, and only while
// ship1's sensors are below kDestroyed.
bool seenBy(const Tlod& ship, const Tlod& ship1) {
  return (ship.side == 1 || ship.opacity > kVisibleOpacity || ship.sensorVisible == 1) &&
         ship1.sensorState < kDestroyed;
}

// Shield arrays are indexed by arc from 1 to 4.
double shieldPercent(const Tlod& ship, int arc) { return percentOf(ship.shield[arc], ship.shieldPct[arc]); }

void writePercentage(Canvas& canvas, int x, int y, double percent) {
  // Rounding comes before the colour choice so text and colour agree: 25.4 shows "25 %" in red,
  // and 69.6 shows "70 %" in orange.
  const int shown = roundToInt(percent);
  writeOn(canvas, x, y, std::to_string(shown) + " %", percentageColour(shown), kBlack);
}

}  // namespace

// Whole percents 25 and below are red, 26 to 69 yellow, and 70 and above orange.
TColor percentageColour(int percent) {
  if (percent <= 25) return kRed;
  if (percent < 70) return kYellow;
  return kOrange;
}

// For example, 80 is green, 79.9 yellow, 10 red, 9.9 grey, and 0 or below black.
TColor shieldLetterColour(double percent) {
  if (percent >= 80) return kGreen;
  if (percent >= 40) return kYellow;
  if (percent >= 10) return kRed;
  if (percent > 0) return kGrey;
  return kBlack;
}

void writeReadoutHeadings(Canvas& canvas, int y) {
  writeOn(canvas, 370, y, "SHIELDS", kLightBlue, kBlack);
  writeOn(canvas, 520, y, "ARMOUR", kLightBlue, kBlack);
  writeOn(canvas, 650, y, "HULL", kLightBlue, kBlack);
}

void writeShipReadouts(Canvas& canvas, const TForm1& form, const Tlod& ship, int y) {
  if (seenBy(ship, form.Ships[1])) {
    writePercentage(canvas, kArmourX, y, percentOf(ship.armour, ship.armourPct));
    writePercentage(canvas, kHullX, y, percentOf(ship.hull, ship.hullPct));
  }
  // This return skips only the shield letters; armour and hull may already be written.
  if (ship.opacity <= kUncloakedOpacity) return;
  for (int arc = 1; arc <= 4; ++arc)
    writeOn(canvas, kShieldLetterX[arc - 1], y, kShieldLetters[arc - 1], shieldLetterColour(shieldPercent(ship, arc)),
            kBlack);
}

void writeFacingShield(Canvas& canvas, const TForm1& form, const Tlod& ship, int y) {
  if (ship.opacity <= kUncloakedOpacity) return;
  const Tlod& ship1 = form.Ships[1];
  const int arc = facingShield(relativeBearing(bearingTo(ship.x, ship.y, ship1.x, ship1.y), ship.heading));
  // An arc of 0 means no shield letter is written over.
  if (arc == 0) return;
  // Black text on the shield's own colour, overwriting the plain letter written by
  // writeShipReadouts.
  writeOn(canvas, kShieldLetterX[arc - 1], y, kShieldLetters[arc - 1], kBlack,
          shieldLetterColour(shieldPercent(ship, arc)));
}

}  // namespace vx::hud
