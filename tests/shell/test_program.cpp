#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "shell/command_line.h"
#include "shell/program.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

fs::path scratch(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("vexlor-test-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  return dir / name;
}

TEST(Program, HeadlessRunWritesTheWholeState) {
  ProgramOptions options;
  options.headless = true;
  options.ticks = 5;
  options.seed = 7;
  options.stateJsonFile = scratch("state.json").string();
  auto backend = makeHeadlessBackend({});
  ASSERT_EQ(runGame(options, *backend), 0);

  std::ifstream in(options.stateJsonFile);
  const auto state = nlohmann::json::parse(in);
  EXPECT_EQ(state["FrontEndState"], 1);
  EXPECT_EQ(state["AssetsPending"], 0);
  EXPECT_EQ(state["HudMode"], 1);
  EXPECT_EQ(state["menutimer.enabled"], true);
  EXPECT_EQ(state["Timer.enabled"], false);
  EXPECT_EQ(state["TabWidth"], 102);
  EXPECT_EQ(state["ReportLines"].size(), 4u);
  EXPECT_EQ(state["StarNearX"].size(), 400u);
  EXPECT_TRUE(state["Ships"].is_array());
  EXPECT_TRUE(state["sounds"].is_array());
}

TEST(Program, AScriptSkipsTheIntroAndLogsIn) {
  const fs::path script = scratch("login.script");
  std::ofstream(script) << "2 key-down Enter\n3 key-up Enter\n"
                           "10 text Zed\n11 key-down Tab\n12 key-up Tab\n13 text Pw\n"
                           "14 key-down Enter\n15 key-up Enter\n";
  const fs::path userDir = scratch("login-user");
  fs::remove_all(userDir);
  ProgramOptions options = parseCommandLine({"--headless", "--ticks", "20", "--user-dir", userDir.string(),
                                             "--state-json", scratch("login.json").string()});
  auto backend = makeHeadlessBackend({script.string(), "", 1});
  ASSERT_EQ(runGame(options, *backend), 0);

  std::ifstream in(options.stateJsonFile);
  const auto state = nlohmann::json::parse(in);
  EXPECT_EQ(state["FrontEndState"], 3);
  EXPECT_EQ(state["UserEdit"], "Zed");
  EXPECT_EQ(state["PasswordEdit"], "pw") << "the password field takes lower case";
  EXPECT_EQ(state["StandingPrestige"], 12000);
  EXPECT_TRUE(fs::exists(userDir / "data" / "profiles" / "Zed.dat"));
}

TEST(Program, GalleryTurnsThroughEveryPageAndEnds) {
  const fs::path script = scratch("gallery.script");
  {
    std::ofstream out(script);
    for (int tick = 2; tick < 400; tick += 2) out << tick << " key-down Space\n" << tick + 1 << " key-up Space\n";
  }
  ProgramOptions options;
  options.headless = true;
  options.gallery = true;
  options.ticks = 400;
  options.stateJsonFile = scratch("gallery.json").string();
  auto backend = makeHeadlessBackend({script.string(), scratch("frames").string(), 50});
  ASSERT_EQ(runGame(options, *backend), 0);
  EXPECT_TRUE(fs::exists(scratch("frames") / "frame_000050.png"));
  EXPECT_FALSE(fs::exists(scratch("frames") / "frame_000400.png")) << "the gallery should end before";
}

TEST(Program, AScriptedBattleFliesShipOne) {
  const fs::path script = scratch("battle.script");
  std::ofstream(script) << "3 key-down Enter\n4 key-up Enter\n"
                           "10 key-down Num8\n40 key-up Num8\n"
                           "50 key-down Num6\n55 key-up Num6\n";
  ProgramOptions options = parseCommandLine({"--headless", "--ticks", "80", "--seed", "5", "--battle", "3/42",
                                             "--state-json", scratch("battle.json").string()});
  auto backend = makeHeadlessBackend({script.string(), "", 1});
  ASSERT_EQ(runGame(options, *backend), 0);

  std::ifstream in(options.stateJsonFile);
  const auto state = nlohmann::json::parse(in);
  EXPECT_EQ(state["QuoteShowing"], 0);
  EXPECT_EQ(state["ShipCount"], 2);
  EXPECT_EQ(state["StarCount"], 400);
  const auto& ship1 = state["Ships"][0];
  const auto& ship2 = state["Ships"][1];
  EXPECT_GT(ship1["speed"].get<double>(), 0) << "ship 1 accelerated";
  EXPECT_EQ(ship1["heading"].get<int>(), 5 * ship1["turnRate"].get<int>()) << "five ticks of turning";
  EXPECT_EQ(ship1["x"], state["CentreX"]) << "ship 1 stays at the centre";
  EXPECT_LT(ship2["x"].get<double>(), state["CentreX"].get<double>() + 500) << "the world moved against ship 1";
  EXPECT_EQ(state["ReportLines"].size(), 4u);
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
  const std::vector<std::vector<std::string>> bad = {
      {"--frobnicate"}, {"--ticks"}, {"--headless", "--ticks", "0"},
      {"--headless", "--ticks", "12x"}, {"--seed", "-1"}, {"--ticks", "5"},
      {"--battle", "3/"}, {"--battle", "3,81/4"}, {"--battle", "1,2,3,4,5,6/7,8,9,10,11"},
      {"--battle", "1,2,3,4,5,6,7,8,9,10/11"}, {"--battle", "3"}, {"--sound", "5"},
  };
  for (const auto& args : bad) EXPECT_THROW(parseCommandLine(args), UsageError) << args[0];
  const auto options = parseCommandLine({"--headless", "--ticks", "30", "--seed", "9", "--frame-every", "3"});
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.ticks, 30);
  EXPECT_EQ(options.seed, 9u);
  EXPECT_EQ(options.frameEvery, 3);
}

}  // namespace
}  // namespace vx
