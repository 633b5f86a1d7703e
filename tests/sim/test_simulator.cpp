// The simulator program end to end: exit statuses, the printed report and
// the JSON file, on battles cut short by the tick limit.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/simulator.h"
#include "support/temp_dir.h"

namespace vx::sim {
namespace {

// The exit status plus everything written to the normal and error streams, kept apart so each can
// be checked on its own.
struct Finished {
  int status;
  std::string out, err;
};

// Runs the simulator against string streams, so nothing reaches the test's own console and both
// streams can be searched afterwards.
Finished simulate(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = runSimulator(args, out, err);
  return {status, out.str(), err.str()};
}

// Code 90 is above the 0–80 range. The run returns status 2 and puts both the reason and the usage
// text on the error stream, leaving normal output empty.
TEST(Simulator, RefusesABadFleetWithStatusTwoAndTheUsage) {
  const Finished run = simulate({"--battle", "3,5/90"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("from 0 to 80"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("usage: vexlor-sim"), std::string::npos) << run.err;
  EXPECT_TRUE(run.out.empty());
}

TEST(Simulator, ReportsEveryBattleAndWritesTheSameAsJson) {
  const testing::TempDir dir;
  const std::string file = (dir.path() / "result.json").string();
  // Two battles from seed 4 use seeds 4 and 5. The tick limit of 3 stops both as unfinished, with
  // no ship lost on either side.
  const Finished run = simulate({"--battle", "3/42", "--battles", "2", "--seed", "4", "--ticks-max", "3", "--json", file});
  ASSERT_EQ(run.status, 0) << run.err;
  // Searching for both lines as one string also checks that they appear in seed order and on
  // consecutive lines.
  EXPECT_NE(run.out.find("seed 4: unfinished after 3 ticks, ships lost 0 / 0\n"
                         "seed 5: unfinished after 3 ticks, ships lost 0 / 0\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("ticks per second"), std::string::npos) << run.out;

  const nlohmann::json json = nlohmann::json::parse(std::ifstream(file));
  ASSERT_EQ(json["battles"].size(), 2u);
  EXPECT_EQ(json["battles"][1]["seed"], 5);
  EXPECT_EQ(json["battles"][1]["outcome"], "unfinished");
  EXPECT_EQ(json["battles"][1]["ticks"], 3);
  EXPECT_EQ(json["summary"]["unfinished"], 2);
  // The average is 3.0 because both battles stop at the three-tick limit.
  EXPECT_EQ(json["summary"]["averageTicks"], 3.0);
  EXPECT_EQ(json["sideTwo"], nlohmann::json::array({42}));
}

TEST(Simulator, ShowsResidentMemoryAfterTheAskedBattleAndAfterTheLast) {
  // --memory-after 1 prints resident memory after the first battle, and memory is printed again
  // after the last one, the third.
  const Finished run = simulate({"--battle", "3/42", "--battles", "3", "--ticks-max", "2", "--memory-after", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::size_t first = run.out.find("resident memory after 1 battles: ");
  const std::size_t last = run.out.find("resident memory after 3 battles: ");
  ASSERT_NE(first, std::string::npos) << run.out;
  ASSERT_NE(last, std::string::npos) << run.out;
  // The first memory line must come before the second battle's report, and with the default seeds
  // that battle reports as seed 2.
  EXPECT_LT(first, run.out.find("seed 2:"));
  // No memory line may report zero kilobytes.
  EXPECT_EQ(run.out.find(" 0 kB"), std::string::npos) << run.out;
}

TEST(Simulator, AnUnwritableJsonFileStopsTheRunBeforeAnyBattle) {
  const testing::TempDir dir;
  // The missing parent folder makes the file unwritable. Status 1 with empty output shows the
  // check runs before any battle is fought.
  const std::string file = (dir.path() / "missing" / "result.json").string();
  const Finished run = simulate({"--battle", "3/42", "--json", file});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cannot write " + file), std::string::npos) << run.err;
  EXPECT_TRUE(run.out.empty()) << run.out;
}

TEST(Simulator, AFailedRunOrWriteIsAnErrorAndLeavesTheOldResults) {
  const testing::TempDir dir;
  const auto json = dir.write("result.json", "the old results");
  dir.write("part.json", "{\"shard\": ");  // cut off
  // Merging a part cut off mid-JSON fails with status 1 and names the part file.
  const Finished merged = simulate({"--merge", (dir.path() / "part.json").string(), "--json", json.string()});
  EXPECT_EQ(merged.status, 1);
  EXPECT_NE(merged.err.find("part.json"), std::string::npos) << merged.err;
  // A folder given as a merge part is refused as not a plain file. After both failures, the
  // existing result file still holds its old bytes.
  const Finished folder = simulate({"--merge", dir.path().string(), "--json", json.string()});
  EXPECT_EQ(folder.status, 1);
  EXPECT_NE(folder.err.find("not a plain file"), std::string::npos) << folder.err;
  std::ifstream in(json);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the old results");

  // /dev/full can be opened but every write to it fails. That failure must still give status 1 and
  // a message naming the file.
  const Finished full = simulate({"--battle", "3/42", "--ticks-max", "2", "--json", "/dev/full"});
  EXPECT_EQ(full.status, 1);
  EXPECT_NE(full.err.find("/dev/full: cannot be written"), std::string::npos) << full.err;
}

}  // namespace
}  // namespace vx::sim
