// The simulator's command line: what it takes, and what it refuses and why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/sim_options.h"

namespace vx::sim {
namespace {

// Rebuilds the arguments into one line, each followed by a space, so a failing case names the
// command line it came from.
std::string joined(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& arg : args) text += arg + " ";
  return text;
}

// Each case compares the whole parsed SimOptions, so a field set by mistake fails as surely as one
// left unset.
TEST(SimOptions, DefaultsAndEveryOption) {
  struct Case {
    std::vector<std::string> args;
    SimOptions expected;
  };
  // The defaults with some fields changed.
  const auto options = [](auto change) {
    // Starts from default-constructed options and applies only the given change. Each expected
    // value therefore differs from the defaults in exactly the fields its arguments name.
    SimOptions o;
    change(o);
    return o;
  };
  // In "--battle", commas separate the type codes within one side and the slash separates the two
  // sides, so "3,5/42" gives {{3, 5}, {42}}.
  const Case cases[] = {
      {{"--battle", "3,5/42"}, options([](SimOptions& o) { o.fleets = {{3, 5}, {42}}; })},
      {{"--battle", "0/80", "--battles", "12", "--seed", "4294967295", "--ticks-max", "500", "--effects", "3",
        "--draw", "--captains", "--shard", "2/3", "--jobs", "3", "--json", "out.json"},
       options([](SimOptions& o) {
         o.fleets = {{0}, {80}};
         o.battles = 12;
         // The largest unsigned 32-bit value is accepted here, while 4294967296 is refused below,
         // which pins the upper bound of --seed.
         o.seed = 4294967295u;
         o.ticksMax = 500;
         o.effectsLevel = 3;
         o.draw = o.captains = true;
         o.shard = {2, 3};
         o.jobs = 3;
         o.jsonFile = "out.json";
       })},
      {{"--help"}, options([](SimOptions& o) { o.help = true; })},  // needs no battle
      {{"--battle", "1/2", "--memory-after", "10"}, options([](SimOptions& o) {
         o.fleets = {{1}, {2}};
         o.memoryAfter = 10;
       })},
      {{"--matrix", "3,42", "--budget", "50000", "--csv", "m.csv", "--png", "m.png"}, options([](SimOptions& o) {
         o.matrixClasses = {3, 42};
         o.budget = 50000;
         o.csvFile = "m.csv";
         o.pngFile = "m.png";
       })},
      {{"--merge", "a.json", "b.json", "--json", "out.json"}, options([](SimOptions& o) {
         // In this case --merge takes each following argument as a part until the next option
         // starts.
         o.mergeParts = {"a.json", "b.json"};
         o.jsonFile = "out.json";
       })},
  };
  for (const Case& c : cases) EXPECT_TRUE(parseSimOptions(c.args) == c.expected) << joined(c.args);
}

TEST(SimOptions, RefusesWithAMessageThatSaysWhy) {
  struct Case {
    std::vector<std::string> args;
    std::string saying;
  };
  // The messages imply these bounds: type codes 0–80, at most 9 ships on the first side and 10 on
  // the second, and --battles, --jobs and --seed in their own ranges. The empty code in "1,,2"
  // counts as out of range.
  const Case cases[] = {
      {{}, "--battle A,B/C,D is required"},
      {{"--battles", "3"}, "--battle A,B/C,D is required"},
      {{"--battle", "1,2"}, "two fleets as A,B/C,D"},
      {{"--battle", "/4"}, "at least one ship"},
      {{"--battle", "4/"}, "at least one ship"},
      {{"--battle", "1,,2/4"}, "from 0 to 80"},
      {{"--battle", "81/4"}, "from 0 to 80, not '81'"},
      {{"--battle", "-1/4"}, "from 0 to 80"},
      {{"--battle", "1,2,3,4,5,6,7,8,9,10/4"}, "at most 9 ships"},
      {{"--battle", "1,2,3,4,5,6/7,8,9,10,11"}, "at most 10 ships"},
      {{"--battle", "1/2", "--battles", "0"}, "--battles expects a whole number"},
      {{"--battle", "1/2", "--seed", "4294967296"}, "--seed expects"},
      {{"--battle", "1/2", "--ticks-max", "ten"}, "--ticks-max expects"},
      {{"--battle", "1/2", "--effects", "4"}, "--effects expects a whole number from 0 to 3"},
      {{"--battle", "1/2", "--json"}, "--json needs a value"},
      {{"--battle", "1/2", "--jobs", "0"}, "--jobs expects a whole number from 1"},
      {{"--battle", "1/2", "--sound", "1"}, "unknown option '--sound'"},
  };
  for (const Case& c : cases) {
    std::string message;
    // Only UsageError is caught. If parsing succeeds, the message stays empty and the find below
    // fails, so accepted input also fails the case.
    try {
      parseSimOptions(c.args);
    } catch (const UsageError& error) {
      message = error.what();
    }
    EXPECT_NE(message.find(c.saying), std::string::npos)
        << joined(c.args) << ": got '" << message << "', wanted '" << c.saying << "'";
  }
}

}  // namespace
}  // namespace vx::sim
