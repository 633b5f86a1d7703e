#include "platform/data_error.h"
#include "setup/scenario_files.h"
#include "setup/scenario_format.h"
#include "state/check_value.h"

namespace vx {

namespace {

// A target left pointing past the enemy fleet (its ship was removed) is saved
// as none, which the battle start fills in, so the file always loads again.
int savedTarget(const TForm1& form, int k) {
  const int target = form.SideOneTarget[k];
  return target <= form.SideCount[2] ? target : 0;
}

std::vector<std::string> scenarioLines(const TForm1& form) {
  std::vector<std::string> lines;
  const auto add = [&lines](int value) { lines.push_back(std::to_string(value)); };
  add(form.FleetTotal);
  add(form.SideCount[1]);
  add(form.SideCount[2]);
  for (int k = 1; k <= form.SideCount[1]; ++k) {
    add(form.SideOneClass[k]);
    add(savedTarget(form, k));
  }
  for (int k = 1; k <= form.SideCount[2]; ++k) add(form.SideTwoClass[k]);
  for (const int guarded : {form.PlayerFleetCost, form.EnemyRating}) {
    add(guarded);
    add(checkValue(guarded));
  }
  lines.emplace_back(kEndOfBriefing);
  return lines;
}

// A saved battle of the same name in another letter case is replaced, not doubled.
std::filesystem::path savedFile(const TForm1& form, const std::string& gamePath) {
  if (const std::optional<std::filesystem::path> existing = form.userFiles.find(gamePath)) return *existing;
  return form.userFiles.forWriting(gamePath);
}

}  // namespace

void writeScenario(TForm1& form) {
  const std::string fileName = scenarioFileName(form.ScenarioName);
  const std::string gamePath = scenarioPath(fileName);
  if (!isValidBattleName(form.ScenarioName))
    throw DataError(DataTree::display(gamePath), 0, "a battle cannot be saved under this name");
  writeTextFile(savedFile(form, gamePath), scenarioLines(form));
}

}  // namespace vx
