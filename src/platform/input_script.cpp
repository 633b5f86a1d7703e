/*
 * Parses and writes headless input scripts. parseInputScript reads the text line by line, skips
 * blank and comment lines, and gives each remaining line to a LineParser, which takes the tick and
 * then matches the event name against a table of parse functions. Any fault becomes a DataError
 * naming the file and line. applyScriptEvent replays a parsed event onto the input state and the
 * mouse sink, and scriptLine writes an event back in the form the parser reads.
 */
#include "platform/input_script.h"

#include <array>
#include <optional>
#include <utility>

#include "platform/ascii.h"
#include "platform/data_error.h"

namespace vx {

namespace {

// The ranges of a script's numbers: ticks as --ticks takes them, the mouse a
// little off the largest screen at most, wheel turns of a few hundred notches.
constexpr IntegerRange kTick{1, 1'000'000'000};
constexpr IntegerRange kCoordinate{-1000, 3000};
constexpr IntegerRange kWheelDelta{-100'000, 100'000};
constexpr IntegerRange kClockMs{0, 1'000'000'000'000};  // some thirty years of play

// Reads one script line word by word and reports its faults with the line number.
class LineParser {
 public:
  // rest_ is a view into text, consumed from the front as words are taken.
  LineParser(const std::string& file, int line, std::string_view text)
      : file_(file), line_(line), rest_(text) {}

  [[noreturn]] void fail(const std::string& problem) const {
    throw DataError(file_, line_, problem);
  }

  // Returns the next run of non-blank characters, or an empty view at the end of the line, which
  // expectEnd relies on.
  std::string_view word() {
    skipBlanks();
    std::size_t length = 0;
    while (length < rest_.size() && !isBlank(rest_[length])) ++length;
    const std::string_view found = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return found;
  }

  long long number(std::string_view field, IntegerRange range) {
    // Format and range checks are left to integerField, which reports with this file and line.
    return integerField(word(), field, range, file_, line_);
  }

  Key key() {
    const std::string_view name = word();
    const std::optional<Key> found = keyByName(name);
    if (!found) fail("unknown key name '" + std::string(name) + "'");
    return *found;
  }

  MouseButton button() {
    const std::string_view name = word();
    if (name == "left") return MouseButton::Left;
    if (name == "right") return MouseButton::Right;
    // The middle button cannot be named; fail throws, so no value follows it.
    fail("expected the mouse button left or right, found '" + std::string(name) + "'");
  }

  // Everything after the one space that follows the event name.
  std::string text() {
    // Only one space is dropped, so "12 text  hi" types " hi" with its leading space kept.
    if (!rest_.empty() && rest_.front() == ' ') rest_.remove_prefix(1);
    // Nothing after the event name is an error, so empty text cannot be scripted.
    if (rest_.empty()) fail("expected the text to type");
    return std::string(std::exchange(rest_, {}));
  }

  void expectEnd() {
    const std::string_view extra = word();
    if (!extra.empty()) fail("unexpected '" + std::string(extra) + "' after the event");
  }

 private:
  void skipBlanks() {
    while (!rest_.empty() && isBlank(rest_.front())) rest_.remove_prefix(1);
  }

  const std::string& file_;
  int line_;
  std::string_view rest_;
};

using Action = ScriptEvent::Action;

Action parseKeyDown(LineParser& line) { return ScriptEvent::KeyChange{line.key(), true}; }
Action parseKeyUp(LineParser& line) { return ScriptEvent::KeyChange{line.key(), false}; }
Action parseMouseMove(LineParser& line) {
  const int x = int(line.number("x", kCoordinate));
  return ScriptEvent::MouseMove{x, int(line.number("y", kCoordinate))};
}
Action parseMouseDown(LineParser& line) { return ScriptEvent::MouseButtonChange{line.button(), true}; }
Action parseMouseUp(LineParser& line) { return ScriptEvent::MouseButtonChange{line.button(), false}; }
Action parseWheel(LineParser& line) { return ScriptEvent::Wheel{int(line.number("wheel delta", kWheelDelta))}; }
Action parseText(LineParser& line) { return ScriptEvent::Text{line.text()}; }
// The value is bounded by kClockMs, so the cast to unsigned never wraps a negative number.
Action parseClock(LineParser& line) { return ScriptEvent::Clock{std::uint64_t(line.number("clock in ms", kClockMs))}; }

struct EventKind {
  std::string_view name;
  Action (*parse)(LineParser&);
};

// Matched by exact name; each parser stops after its own arguments and leaves the rest of the line
// for expectEnd.
constexpr std::array<EventKind, 8> kEventKinds = {{
    {"key-down", parseKeyDown},
    {"key-up", parseKeyUp},
    {"mouse-move", parseMouseMove},
    {"mouse-down", parseMouseDown},
    {"mouse-up", parseMouseUp},
    {"wheel", parseWheel},
    {"text", parseText},
    {"clock", parseClock},
}};

// Lists the same names as kEventKinds, for the unknown-event message.
constexpr std::string_view kEventNames =
    "key-down, key-up, mouse-move, mouse-down, mouse-up, wheel, text or clock";

ScriptEvent parseLine(LineParser& line) {
  ScriptEvent event;
  // The tick comes first; 0 or a negative tick falls outside kTick and fails.
  event.tick = long(line.number("tick", kTick));
  const std::string_view name = line.word();
  for (const EventKind& kind : kEventKinds) {
    if (kind.name != name) continue;
    event.action = kind.parse(line);
    // Text takes the whole rest of the line, so only the other events are checked for trailing
    // words.
    if (!std::holds_alternative<ScriptEvent::Text>(event.action)) line.expectEnd();
    return event;
  }
  // Reached only when no name matched; fail throws.
  line.fail("unknown event '" + std::string(name) + "', expected " + std::string(kEventNames));
}

bool isIgnored(std::string_view line) {
  const std::size_t start = line.find_first_not_of(" \t");
  // A '#' after leading spaces or tabs still marks a comment, but one after an event's words does
  // not: most events then reject it as an extra word, and text keeps it.
  return start == std::string_view::npos || line[start] == '#';
}

// std::visit over several lambdas.
template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;  // clang 14 deduces aggregates only with a guide

}  // namespace

std::vector<ScriptEvent> parseInputScript(TextReader script) {
  std::vector<ScriptEvent> events;
  while (!script.eof()) {
    // Taken before readLine, so it refers to the line about to be parsed.
    const int lineNumber = script.lineNumber();
    const std::string text = script.readLine();
    if (isIgnored(text)) continue;
    LineParser line(script.name(), lineNumber, text);
    events.push_back(parseLine(line));
  }
  return events;
}

std::vector<ScriptEvent> loadInputScript(const std::filesystem::path& file) {
  return parseInputScript(TextReader::open(file));
}

void applyScriptEvent(const ScriptEvent& event, InputState& input, InputSink& sink) {
  // Clock events do nothing here; HeadlessBackend takes them in beginTick instead.
  std::visit(Overloaded{
                 [&](const ScriptEvent::KeyChange& key) { input.setKey(key.key, key.down); },
                 [&](const ScriptEvent::MouseMove& move) { sink.mouseMove(move.x, move.y); },
                 [&](const ScriptEvent::MouseButtonChange& change) {
                   if (change.down) {
                     sink.mouseDown(change.button);
                   } else {
                     sink.mouseUp(change.button);
                   }
                 },
                 [&](const ScriptEvent::Wheel& wheel) { sink.mouseWheel(wheel.delta); },
                 [&](const ScriptEvent::Text& text) { input.addText(text.text); },
                 [](const ScriptEvent::Clock&) {},
             },
             event.action);
}

std::string scriptLine(const ScriptEvent& event) {
  // Any button other than Right is written as left; the recorder never records the middle one.
  const auto buttonName = [](MouseButton button) { return button == MouseButton::Right ? "right" : "left"; };
  const std::string body = std::visit(
      Overloaded{
          [](const ScriptEvent::KeyChange& key) {
            return std::string(key.down ? "key-down " : "key-up ") + std::string(keyName(key.key));
          },
          [](const ScriptEvent::MouseMove& move) {
            return "mouse-move " + std::to_string(move.x) + " " + std::to_string(move.y);
          },
          [&](const ScriptEvent::MouseButtonChange& change) {
            return std::string(change.down ? "mouse-down " : "mouse-up ") + buttonName(change.button);
          },
          [](const ScriptEvent::Wheel& wheel) { return "wheel " + std::to_string(wheel.delta); },
          [](const ScriptEvent::Text& text) { return "text " + text.text; },
          [](const ScriptEvent::Clock& clock) { return "clock " + std::to_string(clock.ms); },
      },
      event.action);
  // The tick goes first, in the form parseLine reads: tick 12 with a Num8 press gives "12 key-down
  // Num8".
  return std::to_string(event.tick) + " " + body;
}

}  // namespace vx
