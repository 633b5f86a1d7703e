#pragma once
// Battle files written into a test's own user folder.
#include <filesystem>
#include <fstream>
#include <string>

#include "state/check_value.h"
#include "support/game_fixture.h"

namespace vx::testing {

// A guarded value and its check value, one per line.
inline std::string guarded(int value) {
  return std::to_string(value) + "\n" + std::to_string(checkValue(value)) + "\n";
}

// A Lancet (ship 1, on enemy place 1) against a Skarn Raider, costing
// `requirement`, followed by `rest` (the briefing and what comes after it).
inline std::string duelBattle(int requirement, const std::string& rest) {
  return "2\n1\n1\n0\n1\n41\n" + guarded(requirement) + guarded(5950) + rest;
}

inline std::filesystem::path writeUserBattle(const HeadlessGame& game, const std::string& fileName,
                                             const std::string& content) {
  const std::filesystem::path folder = game.userFolder.root / "data" / "scenarios";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / fileName, std::ios::binary) << content;
  return folder / fileName;
}

}  // namespace vx::testing
