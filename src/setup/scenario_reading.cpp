/*
 * Reads a battle file in its fixed order into a Scenario: the ship counts, class codes with start
 * targets, two guarded values, the briefing, then the advanced section. readScenario applies the
 * result only after the whole file has been read and checked, so a DataError leaves the form as it
 * was. The advanced section is read here only to check it, and its adjustments are dropped.
 */
#include <algorithm>
#include <climits>

#include "assets/ship_catalogue.h"
#include "platform/data_error.h"
#include "setup/scenario_advanced.h"
#include "setup/scenario_files.h"
#include "setup/scenario_format.h"
#include "state/check_value.h"

namespace vx {

namespace {

constexpr int kMaxSideShips = 9;

int readClassCode(TextReader& in) { return readBoundedNumber(in, "type code", 0, kCatalogueSize - 1); }

// A guarded value and its check value; a mismatch reads as 0.
int readGuardedValue(TextReader& in, std::string_view field) {
  const int value = readBoundedNumber(in, field, 0, kMaxGuardedValue);
  // Any int passes as the check value; validated decides whether it matches the value.
  const int check = readBoundedNumber(in, "check value", INT_MIN, INT_MAX);
  return validated(value, check);
}

void readFleets(TextReader& in, Scenario& scenario) {
  // Kept so that a count mismatch is reported at the total's line, not at the line the reader has
  // reached by then.
  const int totalLine = in.lineNumber();
  const int total = readBoundedNumber(in, "number of ships", 2, kMaxShips);
  const int sideOne = readBoundedNumber(in, "number of player ships", 1, kMaxSideShips);
  const int sideTwo = readBoundedNumber(in, "number of enemy ships", 1, kMaxSideShips);
  if (sideOne + sideTwo != total) {
    throw DataError(in.name(), totalLine,
                    std::to_string(sideOne) + " player and " + std::to_string(sideTwo) +
                        " enemy ships do not make the " + std::to_string(total) + " ships of the battle");
  }
  for (int k = 1; k <= sideOne; ++k) {
    scenario.sideOneClasses.push_back(readClassCode(in));
    // The side counts are read before the targets, so the bound is known: with 3 enemy ships,
    // targets 0 to 3 pass and 4 throws.
    scenario.sideOneTargets.push_back(readBoundedNumber(in, "start target (an enemy ship's place)", 0, sideTwo));
  }
  for (int k = 1; k <= sideTwo; ++k) scenario.sideTwoClasses.push_back(readClassCode(in));
}

// Lines up to and including "#".
std::vector<std::string> readBriefing(TextReader& in) {
  std::vector<std::string> lines;
  // The loop stops just after the "#" line is pushed, so it is kept as the last line: two text
  // lines then "#" give three lines.
  while (lines.empty() || lines.back() != kEndOfBriefing) {
    if (in.eof()) throw DataError(in.name(), in.lineNumber(), "the briefing has no closing line \"#\"");
    // Checked before each read: once 60 lines are held and the last is not "#", the next pass
    // throws, so at most 59 lines come before "#".
    if (int(lines.size()) > kMaxBriefingLines)
      throw DataError(in.name(), in.lineNumber(), "the briefing is longer than 59 lines");
    lines.push_back(in.readLine());
  }
  return lines;
}

}  // namespace

Scenario readScenarioFile(const TForm1& form, const std::string& fileName) {
  TextReader in = openScenario(form, fileName);
  Scenario scenario;
  readFleets(in, scenario);
  scenario.requirement = readGuardedValue(in, "prestige requirement");
  scenario.rating = readGuardedValue(in, "enemy rating");
  scenario.briefing = readBriefing(in);
  // Checked now so that the menu refuses a bad section; it runs at battle creation.
  readAdvancedSection(in, int(scenario.sideOneClasses.size() + scenario.sideTwoClasses.size()));
  return scenario;
}

void applyScenario(TForm1& form, const Scenario& scenario) {
  // Cleared first so that slots past the new counts don't keep ships from an earlier battle.
  form.SideOneClass.fill(0);
  form.SideOneTarget.fill(0);
  form.SideTwoClass.fill(0);
  form.SideCount[1] = int(scenario.sideOneClasses.size());
  form.SideCount[2] = int(scenario.sideTwoClasses.size());
  form.FleetTotal = byte(form.SideCount[1] + form.SideCount[2]);
  for (int k = 1; k <= form.SideCount[1]; ++k) {
    form.SideOneClass[k] = scenario.sideOneClasses[std::size_t(k - 1)];
    form.SideOneTarget[k] = byte(scenario.sideOneTargets[std::size_t(k - 1)]);
  }
  for (int k = 1; k <= form.SideCount[2]; ++k) form.SideTwoClass[k] = scenario.sideTwoClasses[std::size_t(k - 1)];
  form.ScenarioHasStation = std::ranges::any_of(scenario.sideOneClasses, isStarbaseEntry) ||
                            std::ranges::any_of(scenario.sideTwoClasses, isStarbaseEntry);
  form.PlayerFleetCost = scenario.requirement;
  form.ScenarioRating = scenario.rating;
  form.TextLines.fill("");
  // TextLines is filled from 1, and the "#" line is included in the count.
  for (std::size_t i = 0; i < scenario.briefing.size(); ++i) form.TextLines[int(i + 1)] = scenario.briefing[i];
  form.TextLineCount = int(scenario.briefing.size());
  form.TextTop = 0;
}

void readScenario(TForm1& form, const std::string& fileName) { applyScenario(form, readScenarioFile(form, fileName)); }

}  // namespace vx
