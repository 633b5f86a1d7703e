#pragma once
// Keyboard state as the game samples it: raw held keys and the key-bound
// states up/down/left/right and buttons 1..32; typed text for edit fields.
#include <bitset>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

enum class Key : unsigned char {
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  D0,
  D1,
  D2,
  D3,
  D4,
  D5,
  D6,
  D7,
  D8,
  D9,
  Enter,
  Esc,
  Space,
  Tab,
  Shift,
  Ctrl,
  Alt,
  Backspace,
  Up,
  Down,
  Left,
  Right,
  Insert,
  Delete,
  Home,
  End,
  PageUp,
  PageDown,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Count
};

// Script and log names: "A".."Z", "0".."9", "Enter", "Num5", "F1"...
// keyByName ignores letter case.
std::optional<Key> keyByName(std::string_view name);
std::string_view keyName(Key key);

enum class MouseButton { Left, Right, Middle };

class InputState {
 public:
  // A key pressed since the last tick counts as down for that tick, even if it
  // was already let go: a quick tap between two samples is never lost.
  void setKey(Key key, bool down) {
    if (down && !held_.test(std::size_t(key))) pressed_.set(std::size_t(key));
    held_.set(std::size_t(key), down);
    if (down) tapped_.set(std::size_t(key));
  }
  bool key(Key key) const { return held_.test(std::size_t(key)) || tapped_.test(std::size_t(key)); }
  // The key went down since the last tick (auto-repeat does not count): for
  // actions that happen once per press.
  bool pressed(Key key) const { return pressed_.test(std::size_t(key)); }
  void releaseAll() { held_.reset(); }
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

  void addText(std::string_view text) { text_ += text; }
  std::string takeText();

 private:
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
