// Matrix runs: fleets bought to one budget, the win-rate table and its
// picture, and a run split into shards and merged again.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/battle_plan.h"
#include "sim/heat_map.h"
#include "sim/sim_battle.h"
#include "sim/simulator.h"
#include "sim/win_table.h"
#include "support/temp_dir.h"

namespace vx::sim {
namespace {

// Reads the whole file byte for byte into a string, so outputs can be compared exactly.
std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the simulator in-process with captured streams and returns its exit status; error and
// printed output are handed back only when asked for.
int simulate(const std::vector<std::string>& args, std::string* err = nullptr, std::string* printed = nullptr) {
  std::ostringstream out, errors;
  const int status = runSimulator(args, out, errors);
  if (err) *err = errors.str();
  if (printed) *printed = out.str();
  return status;
}

// A run's JSON without the wall-clock figures, which differ from run to run.
nlohmann::json withoutClock(const std::filesystem::path& file) {
  // Each battle's seconds and the summary's ticksPerSecond are dropped, and everything else must
  // match exactly.
  nlohmann::json run = nlohmann::json::parse(std::ifstream(file));
  for (auto& battle : run["battles"]) battle.erase("seconds");
  run["summary"].erase("ticksPerSecond");
  return run;
}

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const std::string& png) {
  // Reads a big-endian 32-bit word; the unsigned char casts keep high bytes from sign-extending.
  const auto word = [&](std::size_t at) {
    return int((unsigned char)png[at]) << 24 | int((unsigned char)png[at + 1]) << 16 |
           int((unsigned char)png[at + 2]) << 8 | int((unsigned char)png[at + 3]);
  };
  // In PNG, the 8-byte signature followed by the IHDR chunk's length and type puts the width at
  // byte 16 and the height at byte 20.
  return {word(16), word(20)};
}

TEST(MatrixPlan, FleetsAreBoughtToTheBudgetAndFitInOneBattle) {
  struct Case {
    int firstPrice, secondPrice, budget;
    int first, second;
  };
  // One battle holds ten ships in all, and each fleet is the budget divided by its price, at least
  // one: 45000 buys 9 at 5000 and 1 at 45000. For the third pair, 50000 would buy 16 and 7, or 23
  // ships, so the budget is lowered until the total fits.
  const Case cases[] = {
      {5000, 45000, 45000, 9, 1},    // a swarm against one capital ship
      {10000, 10000, 50000, 5, 5},   // two swarms share the ten places at a lower budget
      {3000, 7000, 50000, 7, 3},     // lowered until both fit: 21000 buys 7 and 3
      {60000, 40000, 50000, 1, 1},   // one ship even when the budget falls short
      {5000, 5000, 1000000, 5, 5},
  };
  for (const Case& c : cases) {
    const FleetSizes n = fleetSizesAtBudget(c.firstPrice, c.secondPrice, c.budget);
    EXPECT_EQ(n.first, c.first) << c.firstPrice << " / " << c.secondPrice << " at " << c.budget;
    EXPECT_EQ(n.second, c.second) << c.firstPrice << " / " << c.secondPrice << " at " << c.budget;
  }
}

TEST(MatrixPlan, ShardsCoverThePlanOnceInOrder) {
  SimOptions options;
  options.fleets = {{3}, {42}};
  options.battles = 10;
  // Ten battles are split three ways, and the shards joined in order give indices 0 to 9: each
  // battle lands in exactly one shard, and shards follow plan order.
  const std::vector<PlannedBattle> plan = planRun(options, {});
  std::vector<int> covered;
  for (int k = 1; k <= 3; ++k)
    for (const PlannedBattle& p : shardOf(plan, {k, 3})) covered.push_back(p.index);
  std::vector<int> all(10);
  std::iota(all.begin(), all.end(), 0);
  EXPECT_EQ(covered, all);
}

TEST(MatrixTable, EachWayRoundCountsForTheWinner) {
  const MatrixClass classes[] = {{1, "Alpha", 10}, {2, "Beta", 10}};
  const auto battle = [](int sideOne, int sideTwo, Outcome outcome) {
    BattleResult r;
    r.sideOneClass = sideOne;
    r.sideTwoClass = sideTwo;
    r.outcome = outcome;
    return r;
  };
  // Alpha against Beta yields a win, a loss and a draw counted as half to each side, so both
  // directions score (1 + 0.5) / 3.
  const std::vector<BattleResult> results = {
      battle(0, 1, Outcome::SideOneWins),    // Alpha wins on side 1
      battle(1, 0, Outcome::EnemyEscaped),   // Alpha's ship runs from side 2: Beta holds the field
      battle(1, 0, Outcome::Unfinished),     // a draw
  };
  const WinTable table(classes, results);
  EXPECT_DOUBLE_EQ(table.tally(0, 1).winRate(), 1.5 / 3);
  EXPECT_DOUBLE_EQ(table.tally(1, 0).winRate(), 1.5 / 3);
  // A class never met against itself has no battles, and its CSV cell stays empty; rates are
  // written to three decimals.
  EXPECT_EQ(table.tally(0, 0).battles(), 0);
  EXPECT_EQ(table.csv(), "class,\"Alpha\",\"Beta\"\n\"Alpha\",,0.500\n\"Beta\",0.500,\n");
}

// Three classes, one battle per pairing, a tick cap and a fixed seed, so every run fights the same
// battles.
const std::vector<std::string> kThreeClasses = {"--matrix", "3,42,14", "--budget", "30000", "--battles", "1",
                                                "--captains", "--ticks-max", "400", "--seed", "9"};

// Takes args by value so the shared argument list is never changed.
std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(MatrixRun, GivesACsvAndAHeatMapOfEveryClass) {
  const testing::TempDir dir;
  const auto csv = dir.path() / "rates.csv", png = dir.path() / "rates.png", json = dir.path() / "run.json";
  std::string err;
  ASSERT_EQ(simulate({"--matrix", "3,42", "--budget", "20000", "--battles", "1", "--captains", "--ticks-max", "5",
                      "--csv", csv.string(), "--png", png.string(), "--json", json.string()},
                     &err),
            0)
      << err;
  const nlohmann::json run = nlohmann::json::parse(std::ifstream(json));
  // Two classes with one battle each way give two battles.
  ASSERT_EQ(run["battles"].size(), 2u) << "one battle each way";
  std::vector<MatrixClass> classes;
  for (const auto& c : run["matrix"]["classes"])
    classes.push_back({c["code"].get<int>(), c["name"].get<std::string>(), c["price"].get<int>()});
  ASSERT_EQ(classes.size(), 2u);

  std::istringstream lines(contents(csv));
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  // A header row plus one row per class.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], "class,\"" + classes[0].name + "\",\"" + classes[1].name + "\"");

  // The layout here is built from the classes alone, with no results, and gives the size the
  // written picture must have.
  const HeatMapLayout layout = heatMapLayout(WinTable(classes, {}));
  EXPECT_EQ(pngSize(contents(png)), std::make_pair(layout.width, layout.height));
}

TEST(MatrixRun, ThreeShardsMergedEqualOneRun) {
  const testing::TempDir dir;
  const auto whole = [&](const char* name) { return (dir.path() / name).string(); };
  ASSERT_EQ(simulate(with(kThreeClasses, {"--json", whole("one.json"), "--csv", whole("one.csv"), "--png",
                                          whole("one.png")})),
            0);
  std::vector<std::string> merge = {"--merge"};
  for (int k = 1; k <= 3; ++k) {
    const std::string part = whole(("part" + std::to_string(k) + ".json").c_str());
    ASSERT_EQ(simulate(with(kThreeClasses, {"--shard", std::to_string(k) + "/3", "--json", part})), 0);
    merge.push_back(part);
  }
  std::string err;
  ASSERT_EQ(simulate(with(merge, {"--json", whole("merged.json"), "--csv", whole("merged.csv"), "--png",
                                  whole("merged.png")}),
                     &err),
            0)
      << err;

  // Merging the three shards must give byte-identical CSV and PNG files, and the same JSON apart
  // from the clock figures.
  EXPECT_EQ(contents(whole("merged.csv")), contents(whole("one.csv")));
  EXPECT_EQ(contents(whole("merged.png")), contents(whole("one.png")));
  EXPECT_EQ(withoutClock(whole("merged.json")), withoutClock(whole("one.json")));

  // With one shard missing, the merge fails with status 1 and reports how many shards it received.
  merge.pop_back();  // shard 3 left out
  EXPECT_EQ(simulate(with(merge, {"--json", whole("short.json")}), &err), 1);
  EXPECT_NE(err.find("only 2 were given"), std::string::npos) << err;
}

TEST(MatrixRun, BattlesFoughtSideBySideGiveWhatOneAtATimeGives) {
  const testing::TempDir dir;
  struct Run {
    std::string printed, csv, png;
    nlohmann::json json;
  };
  const auto run = [&](const std::string& jobs) {
    const std::filesystem::path csv = dir.path() / (jobs + ".csv"), png = dir.path() / (jobs + ".png"),
                                json = dir.path() / (jobs + ".json");
    Run r;
    std::string err;
    EXPECT_EQ(simulate(with(kThreeClasses, {"--jobs", jobs, "--csv", csv.string(), "--png", png.string(), "--json",
                                            json.string()}),
                       &err, &r.printed),
              0)
        << err;
    // The printed table ends with the ticks-per-second figure, so everything from there on is
    // dropped before comparing.
    r.printed.erase(r.printed.find("ticks per second"));  // the clock's figure ends the table
    r.csv = contents(csv);
    r.png = contents(png);
    r.json = withoutClock(json);
    return r;
  };
  // One job and two jobs must give the same printed table, the same files and the same JSON.
  const Run one = run("1"), two = run("2");
  EXPECT_EQ(two.printed, one.printed);
  EXPECT_EQ(two.csv, one.csv);
  EXPECT_EQ(two.png, one.png);
  EXPECT_EQ(two.json, one.json);
}

}  // namespace
}  // namespace vx::sim
