#pragma once
// The game's command-line options.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vx {

struct ProgramOptions {
  bool windowed = false;
  bool headless = false;
  long ticks = 0;  // headless: timer ticks to run (0: until the program ends)
  std::string scriptFile;
  std::string framesDir;
  int frameEvery = 1;
  std::optional<std::uint32_t> seed;
  std::string stateJsonFile;
  bool gallery = false;
  std::string dumpSoundsDir;
  bool listShips = false;
  // --battle A,B/C,D: type codes of side 1 (the first is ship 1) and side 2.
  std::vector<int> sideOne, sideTwo;
  int soundLevel = 1;    // "25%"
  int effectsLevel = 2;  // "MED"
  bool battle() const { return !sideOne.empty(); }
  bool help = false;
};

class UsageError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws UsageError for an unknown option or a bad value.
ProgramOptions parseCommandLine(const std::vector<std::string>& args);
const char* usageText();

}  // namespace vx
