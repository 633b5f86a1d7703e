#include "setup/scenario_advanced.h"

#include "platform/data_error.h"
#include "setup/scenario_files.h"
#include "setup/scenario_format.h"
#include "state/rounding.h"

namespace vx {

namespace {

// round(p / 100 * value), kept as a real like every shield, armour and hull.
double scaledBy(int percentage, double value) { return roundToInt(percentage / 100.0 * value); }

// Battle creation reads the file again from the top, past the briefing.
void skipBriefing(TextReader& in) {
  while (!in.eof())
    if (in.readLine() == kEndOfBriefing) return;
  throw DataError(in.name(), in.lineNumber(), "the briefing has no closing line \"#\"");
}

}  // namespace

void adjustShip(Tlod& ship, const ShipAdjustment& adjustment) {
  const int value = adjustment.value;
  switch (adjustment.what) {
    case Adjustment::Name: ship.shipName = adjustment.name; break;
    case Adjustment::Heading: ship.heading = byte(value); break;  // the course (desiredHeading) stays
    case Adjustment::X: ship.x = value; break;
    case Adjustment::Y: ship.y = value; break;
    case Adjustment::Speed: ship.speed = value; break;
    case Adjustment::Target: ship.target = byte(value); break;
    case Adjustment::Shield: ship.shield[adjustment.arc] = scaledBy(value, ship.shield[adjustment.arc]); break;
    case Adjustment::Armour: ship.armour = scaledBy(value, ship.armour); break;
    case Adjustment::Hull: ship.hull = scaledBy(value, ship.hull); break;
  }
}

void applyAdvancedSection(TForm1& form) {
  TextReader in = openScenario(form, scenarioFileName(form.ScenarioName));
  skipBriefing(in);
  for (const ShipAdjustment& adjustment : readAdvancedSection(in, form.ShipCount))
    adjustShip(form.Ships[adjustment.ship], adjustment);
}

}  // namespace vx
