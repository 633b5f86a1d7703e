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

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
  const std::vector<std::vector<std::string>> bad = {
      {"--frobnicate"}, {"--ticks"}, {"--headless", "--ticks", "0"},
      {"--headless", "--ticks", "12x"}, {"--seed", "-1"}, {"--ticks", "5"},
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
