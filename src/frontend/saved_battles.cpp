#include "frontend/saved_battles.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "frontend/info_panel.h"
#include "frontend/profile_files.h"
#include "platform/data_error.h"
#include "setup/scenario_files.h"
#include "setup/scenario_format.h"
#include "ships/commands_rules.h"

namespace vx {

namespace {

constexpr std::string_view kBattleNameHint = "Set battle name";  // the field's text before the player types

void refuse(TForm1& form, std::initializer_list<std::string> lines) {
  showInfoLines(form, lines);
  playSound(form, "notavailable");
}

// A bad file is named with its line, so that it can be mended.
void refuseFile(TForm1& form, const std::string& refusal, const DataError& error) {
  const std::string where = error.line() > 0 ? error.file() + ", line " + std::to_string(error.line()) : error.file();
  refuse(form, {refusal, where, error.problem()});
}

void clearFleets(TForm1& form) {
  form.SideOneClass.fill(0);
  form.SideOneTarget.fill(0);
  form.SideTwoClass.fill(0);
  form.SideCount.fill(0);
  form.FleetTotal = 0;
  form.ScenarioHasStation = 0;
  form.TargetingShip = 0;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Where the battle file stands in the list, 0 when it is not listed.
int listPosition(const TForm1& form, std::string_view fileName) {
  for (int i = 1; i <= form.ScenarioCount; ++i)
    if (sameIgnoringCase(form.ScenarioList[i], fileName)) return i;
  return 0;
}

}  // namespace

void loadSelectedBattle(TForm1& form) {
  if (form.ScenarioIndex < 1 || form.ScenarioIndex > form.ScenarioCount) return;
  const std::string fileName = form.ScenarioList[form.ScenarioIndex];
  Scenario scenario;
  try {
    scenario = readScenarioFile(form, fileName);
  } catch (const DataError& error) {
    refuseFile(form, std::string(kBattleCannotBeLoaded), error);
    return;
  }
  // 1. The current fleet is refunded, so the gate weighs the whole budget.
  const int budget = form.Prestige + form.PlayerFleetCost;
  // 3. A battle beyond the budget is refused and the setup stays as it was.
  if (budget < scenario.requirement) {
    refuse(form, {"Not enough prestige to play this battle.",
                  "Prestige required : " + std::to_string(scenario.requirement)});
    return;
  }
  form.Prestige = budget;
  clearFleets(form);
  applyScenario(form, scenario);  // 2. fleets, targets, requirement, rating, briefing
  form.Prestige -= form.PlayerFleetCost;  // 4.
  form.EnemyRating = form.ScenarioRating;
  form.ScenarioName = fileName.substr(0, fileName.size() - kScenarioExtension.size());
  form.SetupMode = 1;
}

void saveBattle(TForm1& form) {
  const std::string name = form.Edit1.text;
  if (name == kBattleNameHint || !isValidBattleName(name)) {
    refuse(form, {std::string(kBattleNameCannotBeUsed), "Type a name of letters and digits",
                  "into the battle name field, then save."});
    return;
  }
  const std::string previousName = form.ScenarioName;
  form.ScenarioName = name;
  try {
    writeScenario(form);
  } catch (const DataError& error) {
    form.ScenarioName = previousName;
    refuseFile(form, std::string(kBattleCannotBeSaved), error);
    return;
  }
  listScenarios(form);
  form.ScenarioIndex = listPosition(form, scenarioFileName(name));
  loadSelectedBattle(form);  // charges the same cost again
}

void resetFleetSetup(TForm1& form) {
  resetBudget(form);
  form.EnemyRating = 0;
  form.PlayerFleetCost = 0;
  form.ScenarioName.clear();
  clearFleets(form);
  showInfoLines(form, {"Add ships onto the map"});
  form.SetupMode = 1;
}

}  // namespace vx
