#pragma once
// The game's command-line options.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

struct ProgramOptions {
  bool windowed = false;
  bool headless = false;
  long ticks = 0;  // headless: timer ticks to run at most (required there)
  std::string scriptFile;
  std::string framesDir;
  int frameEvery = 1;
  std::optional<std::uint32_t> seed;
  std::string stateJsonFile;
  std::string recordFile;  // where the session's input is written as a script
  std::optional<std::string> userDir;  // where profiles and saved battles go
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

// The two fleets of a battle as type codes 0..80: side 1 (the first is ship 1)
// and side 2.
struct Fleets {
  std::vector<int> sideOne, sideTwo;
  bool operator==(const Fleets&) const = default;
};

// "A,B/C,D" as --battle takes it: at most 9 ships a side and 10 in all.
// Throws UsageError.
Fleets parseFleets(const std::string& text);

// A whole number from low to high; throws UsageError naming the option.
long long parseWholeNumber(const std::string& option, const std::string& text, long long low, long long high);

// A command line read against two tables: flags, and options that take the
// next argument as their value. Shared by the game and its tools.
template <class Options>
struct FlagOption {
  std::string_view name;
  bool Options::*flag;
};

template <class Options>
struct ValueOption {
  std::string_view name;
  std::function<void(Options&, const std::string& option, const std::string& value)> set;
};

// Throws UsageError for an unknown option or a value option without its value.
template <class Options>
void readOptions(const std::vector<std::string>& args, std::span<const FlagOption<Options>> flags,
                 std::span<const ValueOption<Options>> values, Options& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool known = false;
    for (const auto& flag : flags)
      if (arg == flag.name) options.*flag.flag = known = true;
    for (const auto& value : values) {
      if (known || arg != value.name) continue;
      if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
      value.set(options, arg, args[++i]);
      known = true;
    }
    if (!known) throw UsageError("unknown option '" + arg + "'");
  }
}

// Throws UsageError for an unknown option or a bad value.
ProgramOptions parseCommandLine(const std::vector<std::string>& args);
const char* usageText();

}  // namespace vx
