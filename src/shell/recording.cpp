/*
 * Writes and reads the options line at the head of a recorded script. recordingHeader writes the
 * seed, tick count, battle and gallery into a "# options:" comment in command-line form.
 * adoptRecordedOptions parses that line back through parseCommandLine and fills in whatever the
 * given options left unset.
 */
#include "shell/recording.h"

#include <sstream>

#include "platform/text_file.h"

namespace vx {

namespace {

constexpr std::string_view kOptionsLead = "# options:";

std::string fleetText(const std::vector<int>& side) {
  std::string text;
  // For example, {3, 17, 40} gives "3,17,40", and an empty side gives an empty string.
  for (const int code : side) text += (text.empty() ? "" : ",") + std::to_string(code);
  return text;
}

// The header's options line, or "" when there is none.
std::string recordedOptionsLine(const std::string& scriptFile) {
  // Only the leading run of '#' lines is searched. An options line after the first other line is
  // never found.
  TextReader script = TextReader::open(scriptFile);
  while (!script.eof()) {
    const std::string line = script.readLine();
    // The returned text keeps the space after the lead, and the word split later ignores it.
    if (line.starts_with(kOptionsLead)) return line.substr(kOptionsLead.size());
    if (!line.starts_with("#")) break;  // the header is over
  }
  return {};
}

}  // namespace

std::vector<std::string> recordingHeader(const ProgramOptions& options, long ticks) {
  // The line uses the spellings parseCommandLine accepts, so it reads back unchanged. For example,
  // seed 42, 300 ticks and battle 1,2/3 give "# options: --seed 42 --ticks 300 --battle 1,2/3
  // --sound 1 --effects 2".
  std::string line = std::string(kOptionsLead) + " --seed " + std::to_string(options.seed.value_or(0)) +
                     " --ticks " + std::to_string(ticks);
  if (options.battle())
    line += " --battle " + fleetText(options.sideOne) + "/" + fleetText(options.sideTwo) + " --sound " +
            std::to_string(options.soundLevel) + " --effects " + std::to_string(options.effectsLevel);
  if (options.gallery) line += " --gallery";
  return {"# Vexlor : Grimtide 2 recording. Play it back with: vexlor --headless --script FILE", line};
}

void adoptRecordedOptions(ProgramOptions& options) {
  if (options.scriptFile.empty()) return;
  const std::string line = recordedOptionsLine(options.scriptFile);
  if (line.empty()) return;
  // "--headless" goes first so that the recorded --ticks passes the rule that --ticks needs
  // --headless.
  std::vector<std::string> args{"--headless"};
  std::istringstream words(line);
  for (std::string word; words >> word;) args.push_back(word);
  const ProgramOptions recorded = parseCommandLine(args);
  // Values from the command line win. The seed, ticks and battle are taken only when unset, while
  // gallery is on if either side asked for it.
  if (!options.seed) options.seed = recorded.seed;
  if (options.ticks == 0) options.ticks = recorded.ticks;
  if (!options.battle() && recorded.battle()) {
    options.sideOne = recorded.sideOne;
    options.sideTwo = recorded.sideTwo;
    options.soundLevel = recorded.soundLevel;
    options.effectsLevel = recorded.effectsLevel;
  }
  options.gallery = options.gallery || recorded.gallery;
}

}  // namespace vx
