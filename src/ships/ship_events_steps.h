#pragma once
// The larger parts of ship 1's event step, each in its own file.
#include "state/form.h"

namespace vx {

// Tells the player once the selected magazine and the tubes are empty
// (report_torpedoes.cpp).
void reportTorpedoesExhausted(TForm1& form, const Tlod& ship);

// Damage reports about ship 1 and its target, each given once per fall into
// its band (report_thresholds.cpp). target may be null; targetHull is its hull
// as this tick's fire left it.
void reportThresholds(TForm1& form, const Tlod& ship, const Tlod* target, double targetHull);

// Moves the waiting report into the shown lines and ages them
// (report_display.cpp).
void advanceReportLines(TForm1& form);

// Draws the shown lines above the status panel (report_display.cpp).
void drawReportLines(TForm1& form);

}  // namespace vx
