#pragma once
// A prepared battle as authored in content/scenarios/*.txt.
#include <filesystem>
#include <string>
#include <vector>

namespace vx::assetgen::scenarios {

struct AuthoredShip {
  int typeCode = 0;
  int startPlace = 0;  // player ships: the enemy place they start on
};

struct AuthoredBattle {
  std::string source;  // "early.txt:12", for messages
  std::string name;    // the file name without ".dat"
  int requirement = 0;
  int rating = 0;
  std::vector<AuthoredShip> player = {};  // the first is ship 1
  std::vector<AuthoredShip> enemy = {};
  std::vector<std::string> briefing = {};
  std::vector<std::vector<std::string>> commands = {};  // advanced keyword lines, each with its argument lines
};

// Reads every "*.txt" file of the folder, battles in file and block order.
// Throws std::runtime_error naming the file and line of a malformed entry.
std::vector<AuthoredBattle> readAuthoredBattles(const std::filesystem::path& folder);

// The battle in the game's file layout.
std::vector<std::string> battleFileLines(const AuthoredBattle& battle);

}  // namespace vx::assetgen::scenarios
