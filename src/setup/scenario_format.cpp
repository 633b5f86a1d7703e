/*
 * Builds battle file paths and names, picks the tree a battle is read from, and reads
 * range-checked integers. scenarioTree asks the player's tree first, so openScenario, and every
 * reader built on it, sees a saved battle in place of a bundled one at the same path.
 */
#include "setup/scenario_format.h"

#include "platform/safe_file_name.h"
#include "state/form.h"

namespace vx {

std::string scenarioPath(std::string_view fileName) { return std::string(kScenarioFolder) + std::string(fileName); }

std::string scenarioFileName(std::string_view battleName) {
  return std::string(battleName) + std::string(kScenarioExtension);
}

bool isValidBattleName(std::string_view battleName) {
  // Example: "alpha" gives "alpha.dat", 9 characters, within the limit of 20; a 17-character name
  // gives 21 and is refused.
  return isSafeFileName(battleName) && scenarioFileName(battleName).size() <= kMaxScenarioNameLength;
}

const DataTree& scenarioTree(const TForm1& form, std::string_view fileName) {
  return form.userFiles.find(scenarioPath(fileName)) ? form.userFiles : form.files;
}

TextReader openScenario(const TForm1& form, std::string_view fileName) {
  return TextReader::open(scenarioTree(form, fileName), scenarioPath(fileName));
}

int readBoundedNumber(TextReader& in, std::string_view field, long long low, long long high) {
  return int(in.readLineInteger(field, {low, high}));
}

}  // namespace vx
