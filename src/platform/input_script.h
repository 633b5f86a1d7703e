#pragma once
// Scripted input for headless runs: one event per line, "TICK event args",
// applied before tick TICK (from 1). Blank lines and lines starting with '#'
// are ignored.
//   5 key-down Num8        5 key-up Num8
//   7 mouse-move 320 200   7 mouse-down left    8 mouse-up right
//   9 wheel -120           12 text Admiral Vey  (the rest of the line)
//   4 clock 1733            (a recording: the clock reads 1733 ms as tick 4 starts)
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "platform/input.h"
#include "platform/text_file.h"

namespace vx {

struct ScriptEvent {
  struct KeyChange {
    Key key;
    bool down;
  };
  struct MouseMove {
    int x, y;
  };
  struct MouseButtonChange {
    MouseButton button;
    bool down;
  };
  struct Wheel {
    int delta;
  };
  struct Text {
    std::string text;
  };
  struct Clock {
    std::uint64_t ms;
  };
  using Action = std::variant<KeyChange, MouseMove, MouseButtonChange, Wheel, Text, Clock>;

  long tick = 1;
  Action action;
};

// Events in file order. A malformed line is a DataError naming the script and line.
std::vector<ScriptEvent> parseInputScript(TextReader script);
std::vector<ScriptEvent> loadInputScript(const std::filesystem::path& file);

// Key states and typed text go into `input`, mouse events to `sink`; the
// clock is the backend's business.
void applyScriptEvent(const ScriptEvent& event, InputState& input, InputSink& sink);

// The event as a script line ("12 key-down Num8").
std::string scriptLine(const ScriptEvent& event);

}  // namespace vx
