// The fleet list: one status row per living ship under the target line, the
// names of allies in trouble blinking.
#include <string>

#include "hud/hud_colours.h"
#include "hud/panel_sections.h"
#include "hud/panel_text.h"
#include "hud/ship_readouts.h"
#include "state/rounding.h"

namespace vx::hud {

namespace {

constexpr int kRowPitch = 20;
constexpr int kCrisisAlarmTicks = 400;  // ship 1's own alarm when its hull falls under 10 %
constexpr int kBlinkTicks = 20;

void countDownAlarm(Tlod& ship) {
  if (ship.callAlertTimer > 0) --ship.callAlertTimer;
}

TColor nameColour(const Tlod& ship) {
  if (ship.side != 1) return kRed;
  if (ship.callAlertTimer <= 0) return kLightBlue;
  return roundToInt(ship.callAlertTimer / double(kBlinkTicks)) % 2 == 0 ? kWhite : kLightBlue;
}

void drawRow(Canvas& canvas, const TForm1& form, int n, int y) {
  const Tlod& ship = form.Ships[n];
  writeOn(canvas, 10, y, n == 1 ? "PLAYER" : "SHIP " + std::to_string(n), kLightBlue, kBlack);
  writeReadoutHeadings(canvas, y);
  writeOn(canvas, 80, y, ship.shipName, nameColour(ship), kBlack);
  writeOn(canvas, 230, y, ship.className, kOrange, kBlack);
  writeShipReadouts(canvas, form, ship, y);
}

// A name blinks while its ship's alarm runs; the alarms run while the list is
// shown, whether it is drawn or not.
void tendAlarms(TForm1& form) {
  Tlod& ship1 = form.Ships[1];
  if (ship1.hull > 0 && percentOf(ship1.hull, ship1.hullPct) < 10 && ship1.callAlertTimer == 0)
    ship1.callAlertTimer = kCrisisAlarmTicks;
  for (int n = 1; n <= form.ShipCount; ++n)
    if (form.Ships[n].hull > 0) countDownAlarm(form.Ships[n]);
}

}  // namespace

void drawFleetRows(TForm1& form) {
  if (!form.FleetListShown) return;
  tendAlarms(form);
  if (!form.Draw.drawingEnabled()) return;
  Canvas& canvas = form.Draw.canvas();
  setFont(canvas, "default", 8);
  int row = 0;
  for (int n = 1; n <= form.ShipCount; ++n)
    if (form.Ships[n].hull > 0) drawRow(canvas, form, n, kRowPitch * ++row + kRowPitch);
}

}  // namespace vx::hud
