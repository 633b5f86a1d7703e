/*
 * Turns hand-written battle descriptions in .txt files into the line lists of scenario data files.
 * readAuthoredBattles sorts the files and hands each in turn to readFile, which appends to one
 * shared list: a 'battle' line opens a new battle, and each later keyword line adds to the last
 * battle opened, even when it comes from an earlier file. Parse errors are thrown as runtime_error
 * with a 'file:line' prefix. Only after every file is read does checkBattle test each whole battle
 * against the limits, and battleFileLines then writes counts, ships, guarded values with their
 * checks, the briefing and any advanced commands.
 */
#include "assetgen/scenarios/authored_battle.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "assets/ship_catalogue.h"
#include "setup/scenario_format.h"
#include "state/check_value.h"

namespace vx::assetgen::scenarios {

namespace {

namespace fs = std::filesystem;

// At most 9 ships per side and 10 in all.
constexpr std::size_t kMaxSideShips = 9, kMaxShips = 10;

// Argument lines each advanced keyword takes.
const std::map<std::string, std::size_t, std::less<>> kArgumentCounts = {
    {"SHIP", 1},     {"SETNAME", 1},   {"SETUHEL", 1},   {"SETX", 1},    {"SETY", 1},
    {"SETSPEED", 1}, {"SETTARGET", 1}, {"SETSHIELD", 2}, {"SETARMOUR", 1}, {"SETHULL", 1},
};

// Strips spaces, tabs and carriage returns from both ends, so CRLF lines come out clean; a blank
// text gives an empty string.
std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> result;
  for (std::string word; in >> word;) result.push_back(word);
  return result;
}

// Carries the 'file:line' location that prefixes each error it throws.
class BlockReader {
 public:
  explicit BlockReader(std::string where) : where_(std::move(where)) {}

  [[noreturn]] void fail(const std::string& problem) const { throw std::runtime_error(where_ + ": " + problem); }

  // The whole word must parse. '12x', '+5' and values outside the range of int all fail.
  int number(const std::string& word) const {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) fail("expected a whole number, found '" + word + "'");
    return value;
  }

  // The type code is the exact-match index into kShipBaseNames.
  int typeCode(const std::string& baseName) const {
    const auto at = std::ranges::find(kShipBaseNames, baseName);
    if (at == kShipBaseNames.end()) fail("no ship of the catalogue is called '" + baseName + "'");
    return int(at - kShipBaseNames.begin());
  }

  // "Skarn Raider > 2"
  AuthoredShip playerShip(const std::string& text) const {
    // Splits at the first '>', so 'Lancet > 1' gives Lancet's type code and start place 1.
    const auto arrow = text.find('>');
    if (arrow == std::string::npos) fail("expected a ship and its start place, as 'Lancet > 1'");
    return {typeCode(trimmed(text.substr(0, arrow))), number(trimmed(text.substr(arrow + 1)))};
  }

  // "SETSHIELD 1 60" becomes the keyword line and two argument lines; a name
  // is the whole rest of the line.
  std::vector<std::string> command(const std::string& text) const {
    const std::vector<std::string> parts = words(text);
    // An empty text has no keyword and falls through to the unknown-command failure.
    const auto count = parts.empty() ? kArgumentCounts.end() : kArgumentCounts.find(parts[0]);
    if (count == kArgumentCounts.end()) fail("unknown advanced command '" + text + "'");
    // SETNAME keeps the rest of the line as its single argument, spaces included, and skips the
    // count check.
    if (parts[0] == "SETNAME") return {parts[0], trimmed(text.substr(parts[0].size()))};
    if (parts.size() != count->second + 1) fail(parts[0] + " takes " + std::to_string(count->second) + " values");
    // The values are checked as numbers but kept as the original words.
    for (std::size_t i = 1; i < parts.size(); ++i) number(parts[i]);
    return parts;
  }

 private:
  std::string where_;
};

void checkBattle(const AuthoredBattle& battle) {
  // Errors here point at the battle's own 'battle' line.
  const BlockReader block(battle.source);
  if (!isValidBattleName(battle.name)) block.fail("'" + battle.name + "' cannot be a battle's file name");
  if (battle.player.empty() || battle.player.size() > kMaxSideShips) block.fail("a side has 1 to 9 ships");
  if (battle.enemy.empty() || battle.enemy.size() > kMaxSideShips) block.fail("a side has 1 to 9 ships");
  if (battle.player.size() + battle.enemy.size() > kMaxShips) block.fail("a battle has at most 10 ships");
  // A player ship's start place names an enemy position, from 1 to the enemy count.
  for (const AuthoredShip& ship : battle.player)
    if (ship.startPlace < 1 || ship.startPlace > int(battle.enemy.size()))
      block.fail("a start place must be an enemy ship's place, 1 to " + std::to_string(battle.enemy.size()));
  if (battle.briefing.size() > std::size_t(kMaxBriefingLines)) block.fail("a briefing has at most 59 lines");
  // Both guarded values must lie from 0 to kMaxGuardedValue.
  for (const int value : {battle.requirement, battle.rating})
    if (value < 0 || value > kMaxGuardedValue) block.fail("requirement and rating must be from 0 to 100000000");
}

void readFile(const fs::path& file, std::vector<AuthoredBattle>& battles) {
  std::ifstream in(file);
  const std::string fileName = file.filename().string();
  std::string line;
  for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
    // Only a '#' in the very first column marks a comment; an indented '#' is read as a keyword.
    if (line.empty() || line[0] == '#' || trimmed(line).empty()) continue;
    const BlockReader block(fileName + ":" + std::to_string(lineNumber));
    const std::string keyword = words(line)[0];
    // The keyword is the first word, so its first occurrence ends where the rest begins.
    const std::string rest = trimmed(std::string_view(line).substr(line.find(keyword) + keyword.size()));
    if (keyword == "battle") {
      // The name is everything after 'battle', and isValidBattleName checks it later.
      battles.push_back({.source = fileName + ":" + std::to_string(lineNumber), .name = rest});
      continue;
    }
    if (battles.empty()) block.fail("expected 'battle NAME' first");
    AuthoredBattle& battle = battles.back();
    if (keyword == "requirement") battle.requirement = block.number(rest);
    else if (keyword == "rating") battle.rating = block.number(rest);
    else if (keyword == "player") battle.player.push_back(block.playerShip(rest));
    else if (keyword == "enemy") battle.enemy.push_back({block.typeCode(rest), 0});
    else if (keyword == "brief") battle.briefing.push_back(rest);
    else if (keyword == "adjust") battle.commands.push_back(block.command(rest));
    else block.fail("unknown keyword '" + keyword + "'");
  }
}

}  // namespace

std::vector<AuthoredBattle> readAuthoredBattles(const fs::path& folder) {
  std::vector<fs::path> files;
  // Reads only this folder, not subfolders, and keeps files whose extension is exactly '.txt'.
  // Sorting fixes the reading order.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  std::ranges::sort(files);
  std::vector<AuthoredBattle> battles;
  for (const fs::path& file : files) readFile(file, battles);
  for (const AuthoredBattle& battle : battles) checkBattle(battle);
  return battles;
}

std::vector<std::string> battleFileLines(const AuthoredBattle& battle) {
  std::vector<std::string> lines;
  const auto add = [&lines](int value) { lines.push_back(std::to_string(value)); };
  // With 2 player and 3 enemy ships this gives 5, 2, 3, then type and place for each player ship
  // and the type of each enemy ship.
  add(int(battle.player.size() + battle.enemy.size()));
  add(int(battle.player.size()));
  add(int(battle.enemy.size()));
  for (const AuthoredShip& ship : battle.player) {
    add(ship.typeCode);
    add(ship.startPlace);
  }
  for (const AuthoredShip& ship : battle.enemy) add(ship.typeCode);
  // Requirement and rating are each followed by their checkValue.
  for (const int guarded : {battle.requirement, battle.rating}) {
    add(guarded);
    add(checkValue(guarded));
  }
  lines.insert(lines.end(), battle.briefing.begin(), battle.briefing.end());
  lines.emplace_back(kEndOfBriefing);
  // Without commands the file ends at the end-of-briefing marker; otherwise the command lines
  // follow, wrapped in the advanced section markers.
  if (battle.commands.empty()) return lines;
  lines.emplace_back(kAdvancedSection);
  for (const std::vector<std::string>& command : battle.commands) lines.insert(lines.end(), command.begin(), command.end());
  lines.emplace_back(kEndOfAdvancedSection);
  return lines;
}

}  // namespace vx::assetgen::scenarios
