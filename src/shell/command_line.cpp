#include "shell/command_line.h"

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
};

struct FlagOption {
  std::string_view name;
  bool ProgramOptions::*flag;
};

const FlagOption kFlagOptions[] = {
    {"--windowed", &ProgramOptions::windowed}, {"--headless", &ProgramOptions::headless},
    {"--gallery", &ProgramOptions::gallery},   {"--help", &ProgramOptions::help},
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
  return "usage: vexlor [--windowed] [--gallery] [--seed N] [--dump-sounds DIR]\n"
         "       vexlor --headless --ticks N [--script FILE] [--frames DIR] [--frame-every K]\n"
         "              [--seed N] [--state-json FILE] [--gallery]\n";
}

}  // namespace vx
