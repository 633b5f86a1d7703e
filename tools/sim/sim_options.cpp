/*
 * Parses the simulator's command line into SimOptions. Options are described in two tables: value
 * options bound to fields, with whole numbers range-checked, and flags. The arguments are respelt
 * first so that each file after --merge gets its own --merge, then readOptions applies them.
 * checkWhatIsAsked then requires enough options to define the run. parseShard is also used when
 * result files are read back.
 */
#include "sim/sim_options.h"

#include <numeric>
#include <sstream>
#include <string_view>

#include "assets/ship_catalogue.h"

namespace vx::sim {

namespace {

// Binds an option taking a whole number from low to high to a field.
template <class Field>
ValueOption<SimOptions> wholeNumber(std::string_view name, Field SimOptions::*field, long long low, long long high) {
  // The member pointer and bounds are captured by value. The range-checked long long is then cast
  // to the field's type, such as --effects 2 into effectsLevel.
  return {name, [field, low, high](SimOptions& o, const std::string& n, const std::string& v) {
            o.*field = Field(parseWholeNumber(n, v, low, high));
          }};
}

ValueOption<SimOptions> fileName(std::string_view name, std::string SimOptions::*field) {
  return {name, [field](SimOptions& o, const std::string&, const std::string& v) { o.*field = v; }};
}

// "all", or type codes separated by commas.
std::vector<int> parseClasses(const std::string& option, const std::string& text) {
  std::vector<int> classes;
  if (text == "all") {
    // "all" lists every catalogue code from 0 to kCatalogueSize - 1.
    classes.resize(kCatalogueSize);
    std::iota(classes.begin(), classes.end(), 0);
    return classes;
  }
  std::istringstream in(text);
  // Each comma-separated piece is checked against the catalogue range on its own.
  for (std::string code; std::getline(in, code, ',');)
    classes.push_back(int(parseWholeNumber(option, code, 0, kCatalogueSize - 1)));
  // A single class cannot make a matrix of pairings, so it is rejected.
  if (classes.size() < 2) throw UsageError(option + " needs two classes or more, or 'all'");
  return classes;
}

const ValueOption<SimOptions> kValueOptions[] = {
    {"--battle", [](SimOptions& o, const std::string&, const std::string& v) { o.fleets = parseFleets(v); }},
    {"--scenario", [](SimOptions& o, const std::string&, const std::string& v) { o.scenario = v; }},
    wholeNumber("--battles", &SimOptions::battles, 1, 1000000),
    wholeNumber("--seed", &SimOptions::seed, 0, 4294967295LL),
    wholeNumber("--ticks-max", &SimOptions::ticksMax, 1, 1000000000),
    wholeNumber("--effects", &SimOptions::effectsLevel, 0, 3),
    wholeNumber("--memory-after", &SimOptions::memoryAfter, 1, 1000000),
    fileName("--json", &SimOptions::jsonFile),
    {"--matrix", [](SimOptions& o, const std::string& n, const std::string& v) { o.matrixClasses = parseClasses(n, v); }},
    wholeNumber("--budget", &SimOptions::budget, 1, 100000000),
    {"--shard", [](SimOptions& o, const std::string&, const std::string& v) { o.shard = parseShard(v); }},
    fileName("--csv", &SimOptions::csvFile),
    fileName("--png", &SimOptions::pngFile),
    {"--merge", [](SimOptions& o, const std::string&, const std::string& v) { o.mergeParts.push_back(v); }},
    wholeNumber("--jobs", &SimOptions::jobs, 1, 1024),
};

const FlagOption<SimOptions> kFlagOptions[] = {
    {"--draw", &SimOptions::draw}, {"--captains", &SimOptions::captains}, {"--help", &SimOptions::help}};

// "--merge a b c" is read as "--merge a --merge b --merge c".
std::vector<std::string> spellOutMergeParts(const std::vector<std::string>& args) {
  std::vector<std::string> spelt;
  bool merging = false;
  for (const std::string& arg : args) {
    // The bare --merge is dropped; each following argument not starting with "--" gets its own
    // --merge. For example, "--merge a b --json o" becomes "--merge a --merge b --json o".
    if (arg == "--merge") {
      merging = true;
      continue;
    }
    if (arg.starts_with("--"))
      merging = false;
    else if (merging)
      spelt.push_back("--merge");
    spelt.push_back(arg);
  }
  return spelt;
}

void checkWhatIsAsked(const SimOptions& o) {
  // Help and merging need no battle definition, so the checks are skipped.
  if (o.help || o.merge()) return;
  // A budget of 0 can only mean the option was not given, since --budget accepts 1 and up.
  if (o.matrix() && o.budget == 0) throw UsageError("--matrix needs --budget");
  if (!o.matrix() && o.fleets.sideOne.empty() && o.scenario.empty())
    throw UsageError("--battle A,B/C,D is required (or --scenario, --matrix, or --merge)");
}

}  // namespace

Shard parseShard(const std::string& text) {
  // Splits at the first slash: "2/5" gives count 5 and index 2.
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos) throw UsageError("--shard takes K/N, not '" + text + "'");
  Shard shard;
  // The count is parsed first so the index can be capped at it; "6/5" is rejected.
  shard.count = int(parseWholeNumber("--shard", text.substr(slash + 1), 1, 1000000));
  shard.index = int(parseWholeNumber("--shard", text.substr(0, slash), 1, shard.count));
  return shard;
}

SimOptions parseSimOptions(const std::vector<std::string>& args) {
  SimOptions options;
  // The respelling must come before readOptions, which sees one value per --merge.
  readOptions<SimOptions>(spellOutMergeParts(args), kFlagOptions, kValueOptions, options);
  checkWhatIsAsked(options);
  return options;
}

const char* simUsageText() {
  return "usage: vexlor-sim --battle A,B/C,D | --scenario NAME [--battles N] [--seed S] [--ticks-max T]\n"
         "                  [--effects 0..3] [--draw] [--captains] [--shard K/N] [--jobs J] [--json FILE]\n"
         "                  [--memory-after N]\n"
         "       vexlor-sim --matrix CODES|all --budget P [--battles N] [--captains] [--shard K/N]\n"
         "                  [--jobs J] [--seed S] [--ticks-max T] [--json FILE] [--csv FILE] [--png FILE]\n"
         "       vexlor-sim --merge PARTS.json... --json OUT [--csv FILE] [--png FILE]\n"
         "--jobs J fights J battles at once (default: one for every core); the results do not depend on J.\n";
}

}  // namespace vx::sim
