/*
 * Turns the game's argument list into ProgramOptions. parseCommandLine hands the arguments to
 * readOptions along with the flag table and the value table. The value setters either store text
 * as given or convert it through parseWholeNumber with a range. The --battle setter goes through
 * parseFleets, which splits at the slash, reads each side with parseSide and then applies the
 * ship-count limits. Once the options are read, parseCommandLine checks the combinations a
 * headless run needs. Each refusal is a UsageError whose message names the option.
 */
#include "shell/command_line.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace vx {

namespace {

// Splits at commas, and the loop runs while start <= size, so a trailing comma leaves an empty
// last piece that parseWholeNumber refuses. For example, "3,7" finds the comma at 1 and reads "3".
// The next find returns npos, which is clamped to the size 3, so it reads "7". Start then becomes
// 4 and the loop ends. Every code must lie in 0..80.
std::vector<int> parseSide(const std::string& text) {
  if (text.empty()) throw UsageError("--battle: each side needs at least one ship");
  std::vector<int> codes;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    codes.push_back(int(parseWholeNumber("--battle", text.substr(start, comma - start), 0, 80)));
    start = comma + 1;
  }
  return codes;
}

void parseBattle(ProgramOptions& options, const std::string& text) {
  Fleets fleets = parseFleets(text);
  options.sideOne = std::move(fleets.sideOne);
  options.sideTwo = std::move(fleets.sideTwo);
}

// Each setter receives the option's own name so a range error can quote it. The --seed range spans
// the whole of uint32_t. A value option given twice keeps its last value, and --battle replaces
// both sides together.
const ValueOption<ProgramOptions> kValueOptions[] = {
    {"--ticks", [](ProgramOptions& o, const std::string& n, const std::string& v) { o.ticks = long(parseWholeNumber(n, v, 1, 1000000000)); }},
    {"--script", [](ProgramOptions& o, const std::string&, const std::string& v) { o.scriptFile = v; }},
    {"--frames", [](ProgramOptions& o, const std::string&, const std::string& v) { o.framesDir = v; }},
    {"--frame-every", [](ProgramOptions& o, const std::string& n, const std::string& v) { o.frameEvery = int(parseWholeNumber(n, v, 1, 1000000)); }},
    {"--seed", [](ProgramOptions& o, const std::string& n, const std::string& v) { o.seed = std::uint32_t(parseWholeNumber(n, v, 0, 4294967295LL)); }},
    {"--state-json", [](ProgramOptions& o, const std::string&, const std::string& v) { o.stateJsonFile = v; }},
    {"--record", [](ProgramOptions& o, const std::string&, const std::string& v) { o.recordFile = v; }},
    {"--user-dir", [](ProgramOptions& o, const std::string&, const std::string& v) { o.userDir = v; }},
    {"--dump-sounds", [](ProgramOptions& o, const std::string&, const std::string& v) { o.dumpSoundsDir = v; }},
    {"--battle", [](ProgramOptions& o, const std::string&, const std::string& v) { parseBattle(o, v); }},
    {"--sound", [](ProgramOptions& o, const std::string& n, const std::string& v) { o.soundLevel = int(parseWholeNumber(n, v, 0, 4)); }},
    {"--effects", [](ProgramOptions& o, const std::string& n, const std::string& v) { o.effectsLevel = int(parseWholeNumber(n, v, 0, 3)); }},
};

// A flag only ever sets its member to true, so repeating a flag changes nothing.
const FlagOption<ProgramOptions> kFlagOptions[] = {
    {"--windowed", &ProgramOptions::windowed}, {"--headless", &ProgramOptions::headless},
    {"--gallery", &ProgramOptions::gallery},   {"--help", &ProgramOptions::help},
    {"--list-ships", &ProgramOptions::listShips},
};

}  // namespace

// from_chars must consume the whole text. So "12x", " 12", "+5" and the empty string are all
// refused, as is anything beyond long long. For example, ("--sound", "5", 0, 4) throws "--sound
// expects a whole number from 0 to 4, not '5'".
long long parseWholeNumber(const std::string& option, const std::string& text, long long low, long long high) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    throw UsageError(option + " expects a whole number from " + std::to_string(low) + " to " +
                     std::to_string(high) + ", not '" + text + "'");
  return value;
}

// At most 9 ships a side and 10 in all, as the fleet setup allows.
Fleets parseFleets(const std::string& text) {
  // Only the first slash splits the text. A second slash stays inside side two's text and fails
  // there as a number. For example, "1,2/3" gives two ships on side one and one on side two.
  const auto slash = text.find('/');
  if (slash == std::string::npos) throw UsageError("--battle expects the two fleets as A,B/C,D");
  Fleets fleets{parseSide(text.substr(0, slash)), parseSide(text.substr(slash + 1))};
  if (fleets.sideOne.size() > 9 || fleets.sideTwo.size() > 9)
    throw UsageError("--battle: a side holds at most 9 ships");
  // Six ships against five passes the per-side limit of 9 but is refused here, since 11 exceeds
  // 10.
  if (fleets.sideOne.size() + fleets.sideTwo.size() > 10)
    throw UsageError("--battle: at most 10 ships take part in a battle");
  return fleets;
}

ProgramOptions parseCommandLine(const std::vector<std::string>& args) {
  ProgramOptions options;
  readOptions<ProgramOptions>(args, kFlagOptions, kValueOptions, options);
  // ticks stays 0 unless --ticks was given, because --ticks accepts only 1 and above. A nonzero
  // ticks therefore means the option was present.
  if (!options.headless && (options.ticks || !options.scriptFile.empty() || !options.framesDir.empty()))
    throw UsageError("--ticks, --script and --frames need --headless");
  // Nobody can close a headless run, so it needs a length of its own; a
  // recording played back by --script brings its length (checked once read).
  if (options.headless && !options.ticks && options.scriptFile.empty())
    throw UsageError("--headless needs --ticks N");
  return options;
}

// Returns a string literal, so the pointer stays valid for the whole run. Its option list is
// written out separately rather than built from the two tables.
const char* usageText() {
  return "usage: vexlor [--windowed] [--gallery] [--seed N] [--user-dir DIR] [--dump-sounds DIR] [--list-ships]\n"
         "              [--battle A,B/C,D [--sound 0..4] [--effects 0..3]] [--record FILE]\n"
         "       vexlor --headless --ticks N [--script FILE] [--frames DIR] [--frame-every K]\n"
         "              [--seed N] [--state-json FILE] [--gallery] [--battle ...] [--record FILE]\n"
         "              (runs N timer ticks, fewer when the game quits first; --ticks is required\n"
         "               unless the script is a recording, which brings its own length)\n"
         "--record FILE writes the session's input; --headless --script FILE plays it back.\n";
}

}  // namespace vx
