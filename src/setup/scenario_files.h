#pragma once
// Prepared and saved battles: the fleets with the player ships' targets, the
// guarded prestige requirement and enemy rating, a briefing, and an optional
// advanced section that adjusts single ships once the battle exists.
#include <string>
#include <vector>

#include "state/form.h"

namespace vx {

// A battle file as the menu takes it, checked whole before anything changes.
struct Scenario {
  std::vector<int> sideOneClasses;
  std::vector<int> sideOneTargets;  // a place within side 2, 0 for none yet
  std::vector<int> sideTwoClasses;
  int requirement = 0;  // prestige the battle costs; 0 when its check value fails
  int rating = 0;       // the enemy fleet's rating; 0 when its check value fails
  std::vector<std::string> briefing;  // ends with the "#" line
};

// Fills ScenarioList and ScenarioCount: the bundled prepared battles and the
// player's saved ones (a saved name hides a bundled one), sorted by name
// without regard to case.
void listScenarios(TForm1& form);
// Reads and checks the whole named battle, its advanced section included.
// Throws DataError naming the file and line when it is malformed.
Scenario readScenarioFile(const TForm1& form, const std::string& fileName);
// Puts the battle's fleets, targets, PlayerFleetCost, ScenarioRating and
// briefing (TextLines) into the form.
void applyScenario(TForm1& form, const Scenario& scenario);
// Both of the above; the form is left as it was when the file is malformed.
void readScenario(TForm1& form, const std::string& fileName);
// Writes the current setup as ScenarioName + ".dat" in the user folder.
// Throws DataError when the name is not a safe file name.
void writeScenario(TForm1& form);
// Battle creation: runs the advanced section of ScenarioName, if it has one.
void applyAdvancedSection(TForm1& form);

}  // namespace vx
