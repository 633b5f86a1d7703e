#include "sim/sim_options.h"

#include <string_view>

namespace vx::sim {

namespace {

// Binds an option taking a whole number from low to high to a field.
template <class Field>
ValueOption<SimOptions> wholeNumber(std::string_view name, Field SimOptions::*field, long long low, long long high) {
  return {name, [field, low, high](SimOptions& o, const std::string& n, const std::string& v) {
            o.*field = Field(parseWholeNumber(n, v, low, high));
          }};
}

const ValueOption<SimOptions> kValueOptions[] = {
    {"--battle", [](SimOptions& o, const std::string&, const std::string& v) { o.fleets = parseFleets(v); }},
    {"--scenario", [](SimOptions& o, const std::string&, const std::string& v) { o.scenario = v; }},
    wholeNumber("--battles", &SimOptions::battles, 1, 1000000),
    wholeNumber("--seed", &SimOptions::seed, 0, 4294967295LL),
    wholeNumber("--ticks-max", &SimOptions::ticksMax, 1, 1000000000),
    wholeNumber("--effects", &SimOptions::effectsLevel, 0, 3),
    {"--json", [](SimOptions& o, const std::string&, const std::string& v) { o.jsonFile = v; }},
};

const FlagOption<SimOptions> kFlagOptions[] = {{"--draw", &SimOptions::draw}, {"--help", &SimOptions::help}};

}  // namespace

SimOptions parseSimOptions(const std::vector<std::string>& args) {
  SimOptions options;
  readOptions<SimOptions>(args, kFlagOptions, kValueOptions, options);
  if (!options.help && options.fleets.sideOne.empty() && options.scenario.empty())
    throw UsageError("--battle A,B/C,D is required (or --scenario NAME)");
  return options;
}

const char* simUsageText() {
  return "usage: vexlor-sim --battle A,B/C,D | --scenario NAME [--battles N] [--seed S] [--ticks-max T]\n"
         "                  [--effects 0..3] [--draw] [--json FILE]\n";
}

}  // namespace vx::sim
