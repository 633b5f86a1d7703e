/*
 * Sits between the inner backend and the game. pumpEvents and waitUntil hand the inner backend
 * this recorder as the mouse sink and install it as the input listener, so every key change, text
 * and mouse event is written down before being passed on to the game's sink. Each event is stamped
 * with a tick, and beginTick first records the clock reading so a replay sees the same time.
 */
#include "platform/input_recorder.h"

#include <algorithm>

namespace vx {

void InputRecorder::beginTick(long tick) {
  inner_.beginTick(tick);
  tick_ = tick;
  tickStarting_ = true;
  // Added while tickStarting_ is set, so the clock event carries this tick.
  add(ScriptEvent::Clock{inner_.nowMs()});
}

template <class Deliver>
void InputRecorder::listen(InputState& input, InputSink& sink, Deliver deliver) {
  sink_ = &sink;
  input.setListener(this);
  deliver();
  // The listener is removed before returning, so key changes made outside these calls are not
  // recorded.
  input.setListener(nullptr);
  // Events delivered later in the same tick, such as during waitUntil, are stamped with the
  // following tick.
  tickStarting_ = false;
}

void InputRecorder::pumpEvents(InputState& input, InputSink& sink) {
  listen(input, sink, [&] { inner_.pumpEvents(input, *this); });
}

void InputRecorder::waitUntil(std::uint64_t ms, InputState& input, InputSink& sink) {
  listen(input, sink, [&] { inner_.waitUntil(ms, input, *this); });
}

void InputRecorder::add(ScriptEvent::Action action) {
  // During tick 7's pump an event gets tick 7; during a later wait in that tick it gets 8, since
  // script events apply before their tick.
  events_.push_back({tickStarting_ ? tick_ : tick_ + 1, std::move(action)});
}

void InputRecorder::mouseMove(int x, int y) {
  add(ScriptEvent::MouseMove{x, y});
  sink_->mouseMove(x, y);
}

// The game takes no middle button, and scripts cannot name it.
void InputRecorder::mouseDown(MouseButton button) {
  if (button != MouseButton::Middle) add(ScriptEvent::MouseButtonChange{button, true});
  sink_->mouseDown(button);
}

void InputRecorder::mouseUp(MouseButton button) {
  if (button != MouseButton::Middle) add(ScriptEvent::MouseButtonChange{button, false});
  sink_->mouseUp(button);
}

void InputRecorder::mouseWheel(int delta) {
  add(ScriptEvent::Wheel{delta});
  sink_->mouseWheel(delta);
}

void InputRecorder::keyChanged(Key key, bool down) { add(ScriptEvent::KeyChange{key, down}); }

// A script line ends at the line end, so one cannot be typed into it.
void InputRecorder::textTyped(std::string_view text) {
  std::string typed(text);
  std::erase_if(typed, [](char c) { return c == '\r' || c == '\n'; });
  // Text made only of line breaks records nothing.
  if (!typed.empty()) add(ScriptEvent::Text{std::move(typed)});
}

std::vector<std::string> InputRecorder::script(const std::vector<std::string>& header) const {
  std::vector<std::string> lines = header;
  for (const ScriptEvent& event : events_) lines.push_back(scriptLine(event));
  return lines;
}

}  // namespace vx
