#pragma once
// Prepared and saved battles: the fleets with the player ships' targets, the
// guarded prestige requirement and enemy rating, a briefing, and an optional
// advanced section that adjusts single ships once the battle exists.
#include <string>

#include "state/form.h"

namespace vx {

// Fills ScenarioList and ScenarioCount: the bundled prepared battles and the
// player's saved ones (a saved name hides a bundled one), sorted by name
// without regard to case.
void listScenarios(TForm1& form);
// Reads the named battle's fleets, targets, PlayerFleetCost, ScenarioRating
// and briefing (TextLines) into the form. Throws DataError naming the file
// and line when the file is malformed; the form is left as it was then.
void readScenario(TForm1& form, const std::string& fileName);
// Writes the current setup as ScenarioName + ".dat" in the user folder.
// Throws DataError when the name is not a safe file name.
void writeScenario(TForm1& form);
// Battle creation: runs the advanced section of ScenarioName, if it has one.
void applyAdvancedSection(TForm1& form);

}  // namespace vx
