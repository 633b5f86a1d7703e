#pragma once
// Keyboard state as the game samples it: raw held keys and the key-bound
// states up/down/left/right and buttons 1..32; typed text for edit fields.
// The "keys" the game reads are the channels of the key map: the window's
// keys and gamepad controls reach them through it, scripts set them directly.
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control_mapper.h"
#include "platform/keys.h"

namespace vx {

enum class MouseButton { Left, Right, Middle };

// Hears every change of a key's state and all typed text (a recording).
class InputListener {
 public:
  virtual ~InputListener() = default;
  virtual void keyChanged(Key key, bool down) = 0;
  virtual void textTyped(std::string_view text) = 0;
};

class InputState {
 public:
  // A key pressed since the last tick counts as down for that tick, even if it
  // was already let go: a quick tap between two samples is never lost.
  void setKey(Key key, bool down);
  bool key(Key key) const { return held_.test(std::size_t(key)) || tapped_.test(std::size_t(key)); }
  // The key went down since the last tick (auto-repeat does not count): for
  // actions that happen once per press.
  bool pressed(Key key) const { return pressed_.test(std::size_t(key)); }
  // Every key and control goes up (the window lost the focus).
  void releaseAll();

  // The player's keys and gamepad, through the key map.
  void setKeyMap(const KeyMap& map) { apply(mapper_.setKeyMap(map)); }
  const KeyMap& keyMap() const { return mapper_.keyMap(); }
  void controlChanged(const Control& control, bool down) { apply(mapper_.change(control, down)); }
  void padAxisMoved(PadAxis axis, int value) { apply(mapper_.moveAxis(axis, value)); }
  void releasePad() { apply(mapper_.releasePad()); }

  void setListener(InputListener* listener) { listener_ = listener; }
  // Called after every tick: from now on only keys still held count.
  void endTick() {
    tapped_.reset();
    pressed_.reset();
  }

  // Bound states: up = Num8, down = Num2, left = Num4, right = Num6.
  bool up() const;
  bool down() const;
  bool left() const;
  bool right() const;
  // Buttons 1..32 bound to Num5, X, C, Space, H, Num7, Num9, Shift, S, A, N, Q,
  // U, 2, Num1, Num0, 5, Up, Right, Left, Down, Tab, T, Enter, K, Esc, V, F7,
  // F6, F5, F1, F2.
  bool button(int number) const;     // false outside 1..32
  static Key buttonKey(int number);  // Key::Count outside 1..32

  void addText(std::string_view text);
  std::string takeText();

 private:
  void apply(const std::vector<ChannelChange>& changes);

  ControlMapper mapper_;
  InputListener* listener_ = nullptr;
  std::bitset<std::size_t(Key::Count)> held_;
  std::bitset<std::size_t(Key::Count)> tapped_;
  std::bitset<std::size_t(Key::Count)> pressed_;
  std::string text_;
};

// Receives the window's mouse events (coordinates in back-surface pixels).
class InputSink {
 public:
  virtual ~InputSink() = default;
  virtual void mouseMove(int x, int y) = 0;
  virtual void mouseDown(MouseButton button) = 0;
  virtual void mouseUp(MouseButton button) = 0;
  virtual void mouseWheel(int delta) = 0;  // 120 per notch, as Windows
};

}  // namespace vx
