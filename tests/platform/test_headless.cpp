/*
 * Tests the input script format and the headless backend that replays it. parseInputScript turns
 * lines of tick, event kind and arguments into ScriptEvents, and scriptLine writes one event back
 * as text. A malformed line raises a DataError that names the script and the line. HeadlessBackend
 * reads a script file and passes each tick's events to an InputState and an InputSink when pumped
 * after beginTick. It also writes every Nth presented frame as a PNG and keeps a virtual clock
 * that only moves forward and drives its audio.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/data_error.h"
#include "platform/headless_backend.h"
#include "platform/input_script.h"
#include "support/temp_dir.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// Writes every mouse event down as text.
struct RecordingSink : InputSink {
  // Kept in arrival order, so a test can compare the whole sequence at once.
  std::vector<std::string> events;
  void mouseMove(int x, int y) override {
    events.push_back("move " + std::to_string(x) + " " + std::to_string(y));
  }
  void mouseDown(MouseButton button) override {
    events.push_back(std::string("down ") + name(button));
  }
  void mouseUp(MouseButton button) override { events.push_back(std::string("up ") + name(button)); }
  void mouseWheel(int delta) override { events.push_back("wheel " + std::to_string(delta)); }
  // Any button other than Left prints as right.
  static const char* name(MouseButton button) {
    return button == MouseButton::Left ? "left" : "right";
  }
};

// Uses CRLF line ends, a blank line, an indented comment, a tab separator and a last line with no
// line end. The ticks are deliberately unsorted, with tick 1 coming after tick 3.
constexpr const char* kScript =
    "# a short skirmish\r\n"
    "\r\n"
    "2 key-down num8\r\n"
    "2 mouse-move 320 -4\r\n"
    "  # indented comment\r\n"
    "3 mouse-down left\r\n"
    "3\tmouse-up right\r\n"
    "3 wheel -120\r\n"
    "1 text  Admiral Vey \r\n"
    "4 key-up Num8";

TEST(InputScript, ParsesEveryEventKindInFileOrder) {
  // Seven events: the blank line and both comment lines are skipped, and file order is kept even
  // where ticks go backwards.
  const std::vector<ScriptEvent> events = parseInputScript(TextReader("skirmish.txt", kScript));
  ASSERT_EQ(events.size(), 7u);
  const std::vector<long> ticks = {2, 2, 3, 3, 3, 1, 4};
  for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_EQ(events[i].tick, ticks[i]) << i;

  const auto& keyDown = std::get<ScriptEvent::KeyChange>(events[0].action);
  EXPECT_EQ(keyDown.key, Key::Num8);
  EXPECT_TRUE(keyDown.down);
  const auto& move = std::get<ScriptEvent::MouseMove>(events[1].action);
  EXPECT_EQ(move.x, 320);
  EXPECT_EQ(move.y, -4);
  EXPECT_EQ(std::get<ScriptEvent::MouseButtonChange>(events[3].action).button, MouseButton::Right);
  EXPECT_EQ(std::get<ScriptEvent::Wheel>(events[4].action).delta, -120);
  // Only the single space after 'text' separates; the leading and trailing spaces belong to the
  // typed text.
  EXPECT_EQ(std::get<ScriptEvent::Text>(events[5].action).text, " Admiral Vey ");
  EXPECT_FALSE(std::get<ScriptEvent::KeyChange>(events[6].action).down);
}

TEST(InputScript, WrittenEventsReadBackTheSame) {
  // Adds a clock event, so the round trip covers all eight event kinds.
  const std::vector<ScriptEvent> events =
      parseInputScript(TextReader("skirmish.txt", std::string(kScript) + "\r\n9 clock 1733"));
  std::string written;
  for (const ScriptEvent& event : events) written += scriptLine(event) + "\r\n";
  const std::vector<ScriptEvent> reread = parseInputScript(TextReader("written.txt", written));
  ASSERT_EQ(reread.size(), events.size());
  for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(scriptLine(reread[i]), scriptLine(events[i]));
  EXPECT_EQ(scriptLine(events.back()), "9 clock 1733");
}

TEST(InputScript, MalformedLinesNameTheScriptAndLine) {
  const struct {
    const char* line;
    const char* problem;
  } cases[] = {
      {"5 key-down Numpad8", "unknown key name 'Numpad8'"},
      {"5 key-up", "unknown key name ''"},
      {"5 jump",
       "unknown event 'jump', expected key-down, key-up, mouse-move, mouse-down, mouse-up, wheel, "
       "text or clock"},
      {"5 clock -3", "clock in ms must be from 0 to 1000000000000, found -3"},
      {"x key-down A", "expected tick (an integer), found 'x'"},
      {"0 key-down A", "tick must be from 1 to 1000000000, found 0"},
      {"5 mouse-move 10", "expected y (an integer), found ''"},
      {"5 mouse-move 10 2x", "expected y (an integer), found '2x'"},
      {"5 mouse-move 4294967306 2", "x must be from -1000 to 3000, found 4294967306"},
      {"5 mouse-down middle", "expected the mouse button left or right, found 'middle'"},
      {"5 wheel", "expected wheel delta (an integer), found ''"},
      {"5 text", "expected the text to type"},
      {"5 key-down A B", "unexpected 'B' after the event"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    try {
      parseInputScript(
          TextReader("bad.txt", std::string("# header\n1 key-down A\n") + c.line + "\n"));
      ADD_FAILURE() << "expected a DataError";
    } catch (const DataError& error) {
      EXPECT_EQ(error.what(), std::string("bad.txt, line 3: ") + c.problem);
    }
  }
}

// Builds options that replay only the given script and leave every other field at its default.
HeadlessOptions withScript(const fs::path& script) {
  HeadlessOptions options;
  options.scriptFile = script.string();
  return options;
}

class HeadlessBackendTest : public ::testing::Test {
 protected:
  testing::TempDir temp;
  InputState input;
  RecordingSink sink;
};

// beginTick queues the events for that tick, and the next pumpEvents delivers them once each; key
// and text events go to the InputState, mouse events to the sink.
TEST_F(HeadlessBackendTest, DeliversEachTicksEventsOnTheFollowingPump) {
  HeadlessBackend backend(withScript(temp.write("skirmish.txt", kScript)));

  backend.pumpEvents(input, sink);
  EXPECT_EQ(input.takeText(), "") << "nothing before tick 1 begins";

  backend.beginTick(1);
  backend.pumpEvents(input, sink);
  EXPECT_EQ(input.takeText(), " Admiral Vey ");

  backend.beginTick(2);
  EXPECT_FALSE(input.up()) << "events wait for the pump";
  backend.pumpEvents(input, sink);
  EXPECT_TRUE(input.up());

  backend.beginTick(3);
  backend.pumpEvents(input, sink);
  backend.pumpEvents(input, sink);  // delivered once only
  EXPECT_EQ(sink.events,
            (std::vector<std::string>{"move 320 -4", "down left", "up right", "wheel -120"}));

  backend.beginTick(4);
  // endTick closes the tick in which Num8 went down. Without it, the release below would count as
  // a quick tap and keep up() true for this tick, as the InputState tap test shows.
  input.endTick();
  backend.waitUntil(0, input, sink);  // waiting pumps too
  EXPECT_FALSE(input.up());
}

TEST_F(HeadlessBackendTest, ReportsABadScriptWhenCreated) {
  const fs::path script = temp.write("bad.txt", "1 key-down A\r\n2 key-down Nowhere\r\n");
  try {
    makeHeadlessBackend(withScript(script));
    FAIL() << "expected a DataError";
  } catch (const DataError& error) {
    EXPECT_EQ(error.file(), script.string());
    EXPECT_EQ(error.line(), 2);
  }
  EXPECT_THROW(makeHeadlessBackend(withScript(temp.path() / "none.txt")), DataError);
}

// With frameEvery 2 over ticks 1 to 5, only ticks 2 and 4 are written, named by the tick number
// padded to six digits.
TEST_F(HeadlessBackendTest, WritesEveryNthTicksFrameByTickNumber) {
  const fs::path frames = temp.path() / "frames";
  HeadlessOptions options;
  options.framesDir = frames.string();
  options.frameEvery = 2;
  HeadlessBackend backend(options);
  const Bitmap surface(8, 6, rgb565(255, 0, 0));
  for (long tick = 1; tick <= 5; ++tick) {
    backend.beginTick(tick);
    backend.present(surface);
  }
  std::vector<std::string> written;
  for (const auto& entry : fs::directory_iterator(frames))
    written.push_back(entry.path().filename().string());
  std::ranges::sort(written);
  EXPECT_EQ(written, (std::vector<std::string>{"frame_000002.png", "frame_000004.png"}));
}

TEST_F(HeadlessBackendTest, VirtualClockJumpsAndDrivesTheAudio) {
  HeadlessBackend backend({});
  // waitUntil moves the clock to the later of its current value and the target, so the target 100
  // leaves it at 250.
  EXPECT_EQ(backend.nowMs(), 0u);
  backend.waitUntil(250, input, sink);
  EXPECT_EQ(backend.nowMs(), 250u);
  backend.waitUntil(100, input, sink);
  EXPECT_EQ(backend.nowMs(), 250u) << "the clock never runs backwards";

  // A recording's clock: as the tick starts, the clock reads what it says.
  HeadlessBackend replay(withScript(temp.write("clock.txt", "3 clock 1733\n")));
  replay.beginTick(2);
  EXPECT_EQ(replay.nowMs(), 0u);
  replay.beginTick(3);
  EXPECT_EQ(replay.nowMs(), 1733u);

  Wave halfSecond;
  // Half a second of samples at the wave's own rate. The voice starts with the clock at 250, so it
  // should end near 750, which puts 700 inside it and 800 after it.
  halfSecond.samples.resize(std::size_t(halfSecond.sampleRate / 2));
  const int voice = backend.audio().startVoice(backend.audio().addWave(halfSecond), 0, false);
  backend.waitUntil(700, input, sink);
  EXPECT_TRUE(backend.audio().voicePlaying(voice));
  backend.waitUntil(800, input, sink);
  EXPECT_FALSE(backend.audio().voicePlaying(voice));
}

}  // namespace
}  // namespace vx
