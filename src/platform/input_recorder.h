#pragma once
// A recording of a played session: wraps the backend and writes down every
// input event the game receives, with its tick, as a headless script, plus
// the clock as each tick starts, so the front end's timed screens replay at
// the same ticks.
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/input_script.h"

namespace vx {

class InputRecorder final : public Backend, private InputSink, private InputListener {
 public:
  explicit InputRecorder(Backend& inner) : inner_(inner) {}

  void beginTick(long tick) override;
  void pumpEvents(InputState& input, InputSink& sink) override;
  void present(const Bitmap& surface) override { inner_.present(surface); }
  std::uint64_t nowMs() override { return inner_.nowMs(); }
  void waitUntil(std::uint64_t ms, InputState& input, InputSink& sink) override;
  AudioDevice& audio() override { return inner_.audio(); }
  bool active() const override { return inner_.active(); }
  bool quitRequested() const override { return inner_.quitRequested(); }
  void showCursor(bool visible) override { inner_.showCursor(visible); }

  // The script: `header` (comment lines) first, then the events.
  std::vector<std::string> script(const std::vector<std::string>& header) const;

 private:
  void mouseMove(int x, int y) override;
  void mouseDown(MouseButton button) override;
  void mouseUp(MouseButton button) override;
  void mouseWheel(int delta) override;
  void keyChanged(Key key, bool down) override;
  void textTyped(std::string_view text) override;

  // Runs `deliver` with this recorder between the backend and the game.
  template <class Deliver>
  void listen(InputState& input, InputSink& sink, Deliver deliver);
  void add(ScriptEvent::Action action);

  Backend& inner_;
  InputSink* sink_ = nullptr;
  std::vector<ScriptEvent> events_;
  long tick_ = 0;
  // Events delivered as a tick starts belong to it; any later, to the next.
  bool tickStarting_ = false;
};

}  // namespace vx
