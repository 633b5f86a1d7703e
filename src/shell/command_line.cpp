#include "shell/command_line.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <string_view>

namespace vx {

namespace {

long long parseNumber(const std::string& option, const std::string& text, long long low, long long high) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    throw UsageError(option + " expects a whole number from " + std::to_string(low) + " to " +
                     std::to_string(high) + ", not '" + text + "'");
  return value;
}

std::vector<int> parseSide(const std::string& text) {
  if (text.empty()) throw UsageError("--battle: each side needs at least one ship");
  std::vector<int> codes;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    codes.push_back(int(parseNumber("--battle", text.substr(start, comma - start), 0, 80)));
    start = comma + 1;
  }
  return codes;
}

// "A,B,C/D,E": at most 9 ships a side and 10 in all, as the fleet setup allows.
void parseBattle(ProgramOptions& options, const std::string& fleets) {
  const auto slash = fleets.find('/');
  if (slash == std::string::npos) throw UsageError("--battle expects the two fleets as A,B/C,D");
  options.sideOne = parseSide(fleets.substr(0, slash));
  options.sideTwo = parseSide(fleets.substr(slash + 1));
  if (options.sideOne.size() > 9 || options.sideTwo.size() > 9)
    throw UsageError("--battle: a side holds at most 9 ships");
  if (options.sideOne.size() + options.sideTwo.size() > 10)
    throw UsageError("--battle: at most 10 ships take part in a battle");
}

using ValueSetter = std::function<void(ProgramOptions&, const std::string& option, const std::string& value)>;

struct ValueOption {
  std::string_view name;
  ValueSetter set;
};

const ValueOption kValueOptions[] = {
    {"--ticks", [](ProgramOptions& o, const std::string& n, const std::string& v) { o.ticks = long(parseNumber(n, v, 1, 1000000000)); }},
    {"--script", [](ProgramOptions& o, const std::string&, const std::string& v) { o.scriptFile = v; }},
    {"--frames", [](ProgramOptions& o, const std::string&, const std::string& v) { o.framesDir = v; }},
    {"--frame-every", [](ProgramOptions& o, const std::string& n, const std::string& v) { o.frameEvery = int(parseNumber(n, v, 1, 1000000)); }},
    {"--seed", [](ProgramOptions& o, const std::string& n, const std::string& v) { o.seed = std::uint32_t(parseNumber(n, v, 0, 4294967295LL)); }},
    {"--state-json", [](ProgramOptions& o, const std::string&, const std::string& v) { o.stateJsonFile = v; }},
    {"--dump-sounds", [](ProgramOptions& o, const std::string&, const std::string& v) { o.dumpSoundsDir = v; }},
    {"--battle", [](ProgramOptions& o, const std::string&, const std::string& v) { parseBattle(o, v); }},
    {"--sound", [](ProgramOptions& o, const std::string& n, const std::string& v) { o.soundLevel = int(parseNumber(n, v, 0, 4)); }},
    {"--effects", [](ProgramOptions& o, const std::string& n, const std::string& v) { o.effectsLevel = int(parseNumber(n, v, 0, 3)); }},
};

struct FlagOption {
  std::string_view name;
  bool ProgramOptions::*flag;
};

const FlagOption kFlagOptions[] = {
    {"--windowed", &ProgramOptions::windowed}, {"--headless", &ProgramOptions::headless},
    {"--gallery", &ProgramOptions::gallery},   {"--help", &ProgramOptions::help},
    {"--list-ships", &ProgramOptions::listShips},
};

}  // namespace

ProgramOptions parseCommandLine(const std::vector<std::string>& args) {
  ProgramOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool known = false;
    for (const auto& flag : kFlagOptions)
      if (arg == flag.name) options.*flag.flag = known = true;
    for (const auto& value : kValueOptions) {
      if (known || arg != value.name) continue;
      if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
      value.set(options, arg, args[++i]);
      known = true;
    }
    if (!known) throw UsageError("unknown option '" + arg + "'");
  }
  if (!options.headless && (options.ticks || !options.scriptFile.empty() || !options.framesDir.empty()))
    throw UsageError("--ticks, --script and --frames need --headless");
  return options;
}

const char* usageText() {
  return "usage: vexlor [--windowed] [--gallery] [--seed N] [--dump-sounds DIR] [--list-ships]\n"
         "              [--battle A,B/C,D [--sound 0..4] [--effects 0..3]]\n"
         "       vexlor --headless --ticks N [--script FILE] [--frames DIR] [--frame-every K]\n"
         "              [--seed N] [--state-json FILE] [--gallery] [--battle ...]\n";
}

}  // namespace vx
