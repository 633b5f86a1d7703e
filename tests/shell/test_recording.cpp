/*
 * Records a scripted session with --record, plays the recording back as the only script and
 * compares the two state JSON files whole. The recording holds an options line with the seed and
 * tick count, so the playback run gives neither. Playback uses a fresh user folder, so no profile
 * from the first run is found. A second test checks that a recording which cannot be created fails
 * the run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "shell/command_line.h"
#include "shell/program.h"
#include "support/temp_dir.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the recording's CR LF line ends, which the checks below look for.
std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Builds the options from the arguments and hands the script file, if any was given, to the
// headless backend.
int run(const std::vector<std::string>& args) {
  const ProgramOptions options = parseCommandLine(args);
  auto backend = makeHeadlessBackend({options.scriptFile, "", 1});
  return runGame(options, *backend);
}

// A session through the front end into a battle, with keys, mouse and typed
// text, recorded and played back from the recording alone (a fresh user
// folder, no seed, no length given): the game ends in the very same state.
TEST(Recording, APlayedBackRecordingEndsInTheRecordedState) {
  testing::TempDir dir;
  const fs::path script = dir.write("session.script",
                                    "2 key-down Enter\n3 key-up Enter\n"
                                    "10 text Zed\n11 key-down Tab\n12 key-up Tab\n13 text pw\n"
                                    "14 key-down Enter\n15 key-up Enter\n"
                                    "30 mouse-move 250 450\n32 mouse-down left\n33 mouse-up left\n"
                                    "40 mouse-move 430 450\n42 mouse-down left\n43 mouse-up left\n"
                                    "50 wheel -120\n"
                                    "70 mouse-move 60 503\n72 mouse-down left\n73 mouse-up left\n"
                                    "80 key-down Enter\n81 key-up Enter\n"
                                    "90 key-down Num8\n92 key-down Num4\n95 key-up Num8\n96 key-down X\n"
                                    "96 key-up X\n100 key-up Num4\n102 key-down T\n103 key-up T\n"
                                    "105 key-down Space\n120 key-up Space\n");
  const fs::path recording = dir.path() / "session.rec";
  ASSERT_EQ(run({"--headless", "--ticks", "140", "--script", script.string(), "--user-dir",
                 (dir.path() / "played").string(), "--state-json", (dir.path() / "played.json").string(),
                 "--record", recording.string()}),
            0);
  const std::string recorded = contents(recording);
  // The seed is written even though the first run was given none.
  EXPECT_NE(recorded.find("# options: --seed "), std::string::npos);
  EXPECT_NE(recorded.find("--ticks 140"), std::string::npos);
  EXPECT_NE(recorded.find("96 key-down X\r\n96 key-up X\r\n"), std::string::npos) << "a tap keeps its tick";
  // Typed text is recorded with its tick, as the script had it.
  EXPECT_NE(recorded.find("13 text pw\r\n"), std::string::npos);

  ASSERT_EQ(run({"--headless", "--script", recording.string(), "--user-dir", (dir.path() / "replayed").string(),
                 "--state-json", (dir.path() / "replayed.json").string()}),
            0);
  const auto played = nlohmann::json::parse(contents(dir.path() / "played.json"));
  const auto replayed = nlohmann::json::parse(contents(dir.path() / "replayed.json"));
  EXPECT_EQ(played["Timer.enabled"], true) << "the session ends in battle";
  // The two runs must end in equal JSON, field for field.
  EXPECT_EQ(played, replayed);
}

TEST(Recording, ARecordingThatCannotBeWrittenIsReportedAndFailsTheRun) {
  testing::TempDir dir;
  // A regular file stands where the recording's folder would be, so the recording cannot be
  // created.
  const fs::path blocked = dir.write("file", "");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(run({"--headless", "--ticks", "3", "--user-dir", dir.path().string(), "--record",
                 (blocked / "session.rec").string()}),
            1);
  // The message on standard error names the recording that failed.
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("session.rec"), std::string::npos);
}

}  // namespace
}  // namespace vx
