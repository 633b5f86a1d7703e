/*
 * Runs the whole program through runGame with a headless backend and checks the state JSON it
 * writes, its failure reporting, scripted input and the command-line parser. Scripts are text
 * files of lines giving a tick, an event and its arguments, fed in by makeHeadlessBackend. Every
 * test puts its files in a scratch folder named after the process id.
 */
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

// The folder is created when missing and shared by all tests of one process; the named file itself
// is not created here.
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
  // Returns 0 once the 5 ticks have run and the state file is written.
  ASSERT_EQ(runGame(options, *backend), 0);

  std::ifstream in(options.stateJsonFile);
  const auto state = nlohmann::json::parse(in);
  EXPECT_EQ(state["FrontEndState"], 1);
  EXPECT_EQ(state["AssetsPending"], 0);
  EXPECT_EQ(state["HudMode"], 1);
  // With no input the game is still in the front end: the menu timer runs and the battle timer
  // does not.
  EXPECT_EQ(state["menutimer.enabled"], true);
  EXPECT_EQ(state["Timer.enabled"], false);
  EXPECT_EQ(state["TabWidth"], 102);
  EXPECT_EQ(state["ReportLines"].size(), 4u);
  // Arrays keep the length the game holds them with, here 400 star positions.
  EXPECT_EQ(state["StarNearX"].size(), 400u);
  EXPECT_TRUE(state["Ships"].is_array());
  EXPECT_TRUE(state["sounds"].is_array());
}

TEST(Program, OutputThatCannotBeWrittenEndsWithOneLineAndAFailedStatus) {
  ProgramOptions dump;
  dump.dumpSoundsDir = "/etc/passwd/x";  // used to end in an uncaught filesystem_error
  ::testing::internal::CaptureStderr();
  // No folder can be made under a regular file, so the tool returns 1 and prints a single line to
  // standard error instead of throwing.
  EXPECT_EQ(runTool(dump), 1);
  const std::string dumpMessage = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(dumpMessage.rfind("vexlor: /etc/passwd/x: cannot create the folder", 0), 0u) << dumpMessage;

  ProgramOptions state;
  state.headless = true;
  state.ticks = 2;
  // Writing to /dev/full fails for lack of space, so the state file cannot be written.
  state.stateJsonFile = "/dev/full";
  auto backend = makeHeadlessBackend({});
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(runGame(state, *backend), 1);
  const std::string stateMessage = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(stateMessage.rfind("vexlor: /dev/full: cannot be written", 0), 0u) << stateMessage;
}

TEST(Program, AScriptSkipsTheIntroAndLogsIn) {
  const fs::path script = scratch("login.script");
  // Enter at ticks 2 and 3 skips the intro, Tab moves from the user field to the password field,
  // and Enter at 14 and 15 logs in.
  std::ofstream(script) << "2 key-down Enter\n3 key-up Enter\n"
                           "10 text Zed\n11 key-down Tab\n12 key-up Tab\n13 text Pw\n"
                           "14 key-down Enter\n15 key-up Enter\n";
  const fs::path userDir = scratch("login-user");
  // The user folder is emptied first so logging in creates a new profile.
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
  // A newly created profile starts with 12000 standing prestige.
  EXPECT_EQ(state["StandingPrestige"], 12000);
  EXPECT_TRUE(fs::exists(userDir / "data" / "profiles" / "Zed.dat"));
}

// The whole front end from a script, as a player would go through it: skip
// the intro, create a profile, buy one ship, set one enemy, name and save the
// battle, start it, fly it a little and leave it from the pause screen.
TEST(Program, AScriptLogsInBuysAFleetSavesTheBattleAndStartsIt) {
  const fs::path script = scratch("flow.script");
  std::ofstream(script) << "2 key-down Enter\n3 key-up Enter\n"
                           "10 text Zed\n11 key-down Tab\n12 key-up Tab\n13 text pw\n"
                           "14 key-down Enter\n15 key-up Enter\n"
                           "30 mouse-move 250 450\n32 mouse-down left\n33 mouse-up left\n"   // our side
                           "40 mouse-move 430 450\n42 mouse-down left\n43 mouse-up left\n"   // the enemy's
                           "50 mouse-move 900 742\n52 mouse-down left\n53 mouse-up left\n"   // battle name
                           "55 text Duel1\n"
                           "60 mouse-move 800 742\n62 mouse-down left\n63 mouse-up left\n"   // save
                           "70 mouse-move 60 503\n72 mouse-down left\n73 mouse-up left\n"    // start
                           "80 key-down Enter\n81 key-up Enter\n"
                           "90 key-down Num8\n90 text 8\n95 key-up Num8\n"                    // in battle
                           "100 key-down Esc\n101 key-up Esc\n110 key-down Q\n111 key-up Q\n";
  const fs::path userDir = scratch("flow-user");
  fs::remove_all(userDir);
  // A fixed seed keeps the enemy rating, and so the prestige left, the same from run to run.
  ProgramOptions options = parseCommandLine({"--headless", "--ticks", "130", "--seed", "4", "--user-dir",
                                             userDir.string(), "--state-json", scratch("flow.json").string()});
  auto backend = makeHeadlessBackend({script.string(), "", 1});
  ASSERT_EQ(runGame(options, *backend), 0);

  std::ifstream in(options.stateJsonFile);
  const auto state = nlohmann::json::parse(in);
  EXPECT_EQ(state["Timer.enabled"], false);
  EXPECT_EQ(state["menutimer.enabled"], true);
  EXPECT_EQ(state["FrontEndState"], 3);
  EXPECT_EQ(state["ShipCount"], 2);
  EXPECT_EQ(state["Edit1"], "Duel1") << "keys of the battle are not typed into the menu's fields";
  EXPECT_FALSE(state["TextLines"][0].get<std::string>().empty()) << "the menu shows the battle's figures";
  EXPECT_EQ(state["ScenarioName"], "Duel1");
  EXPECT_EQ(state["Prestige"], 12000 - state["EnemyRating"].get<int>()) << "the same class on both sides";
  EXPECT_TRUE(fs::exists(userDir / "data" / "scenarios" / "Duel1.dat"));
  // The prestige temp file is named after the profile, here Zed.
  EXPECT_TRUE(fs::exists(userDir / "data" / "settings" / "Zedprestigetemp.dat"));
}

TEST(Program, GalleryTurnsThroughEveryPageAndEnds) {
  const fs::path script = scratch("gallery.script");
  {
    std::ofstream out(script);
    // A Space tap every 2 ticks, up to tick 399, turns the gallery pages.
    for (int tick = 2; tick < 400; tick += 2) out << tick << " key-down Space\n" << tick + 1 << " key-up Space\n";
  }
  ProgramOptions options;
  options.headless = true;
  options.gallery = true;
  options.ticks = 400;
  options.stateJsonFile = scratch("gallery.json").string();
  auto backend = makeHeadlessBackend({script.string(), scratch("frames").string(), 50});
  ASSERT_EQ(runGame(options, *backend), 0);
  // With frames every 50 ticks, the first saved frame is frame_000050.
  EXPECT_TRUE(fs::exists(scratch("frames") / "frame_000050.png"));
  EXPECT_FALSE(fs::exists(scratch("frames") / "frame_000400.png")) << "the gallery should end before";
}

TEST(Program, AScriptedBattleFliesShipOne) {
  const fs::path script = scratch("battle.script");
  // Enter skips the loading quote; Num8 held for 30 ticks accelerates ship 1, and Num6 held from
  // tick 50 to 55 turns it.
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
  // The view keeps ship 1 at CentreX and moves the other ships instead.
  EXPECT_EQ(ship1["x"], state["CentreX"]) << "ship 1 stays at the centre";
  EXPECT_LT(ship2["x"].get<double>(), state["CentreX"].get<double>() + 500) << "the world moved against ship 1";
  EXPECT_EQ(state["ReportLines"].size(), 4u);
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
  // Refused: an unknown option, --ticks without a value, zero or non-numeric ticks, --headless
  // without --ticks, ticks without --headless, a negative seed, a battle with an empty side, a
  // class of 81, eleven ships in all, a battle with no "/", and --sound 5.
  const std::vector<std::vector<std::string>> bad = {
      {"--frobnicate"}, {"--ticks"}, {"--headless", "--ticks", "0"}, {"--headless"}, {"--headless", "--seed", "2"},
      {"--headless", "--ticks", "12x"}, {"--seed", "-1"}, {"--ticks", "5"},
      {"--battle", "3/"}, {"--battle", "3,81/4"}, {"--battle", "1,2,3,4,5,6/7,8,9,10,11"},
      {"--battle", "1,2,3,4,5,6,7,8,9,10/11"}, {"--battle", "3"}, {"--sound", "5"},
  };
  for (const auto& args : bad) EXPECT_THROW(parseCommandLine(args), UsageError) << args[0];
  const auto options = parseCommandLine({"--headless", "--ticks", "30", "--seed", "9", "--frame-every", "3"});
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.ticks, 30);
  // The seed is unsigned, hence 9u.
  EXPECT_EQ(options.seed, 9u);
  EXPECT_EQ(options.frameEvery, 3);
}

}  // namespace
}  // namespace vx
