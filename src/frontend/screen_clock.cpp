/*
 * Keeps a per-screen clock in the form. The first tick under a new FrontEndState resets the start
 * time and records, one bit per key, which of Space, Enter and Escape are already down. Key
 * queries then ignore a recorded key until it has been released once. This way a key still held
 * from the screen before reads as not pressed.
 */
#include "frontend/screen_clock.h"

#include <array>

namespace vx {

namespace {

constexpr std::array kScreenKeys = {Key::Space, Key::Enter, Key::Esc};

// Bit i stands for kScreenKeys[i]: Space 1, Enter 2, Escape 4. Any other key gets 0, so it is
// never treated as held over.
std::uint8_t bitOf(Key key) {
  for (std::size_t i = 0; i < kScreenKeys.size(); ++i)
    if (kScreenKeys[i] == key) return std::uint8_t(1u << i);
  return 0;
}

}  // namespace

bool beginScreenTick(TForm1& form) {
  ScreenClock& clock = form.FrontEndClock;
  if (clock.screen == form.FrontEndState) return false;
  clock = {form.FrontEndState, form.backend.nowMs(), 0};
  for (Key key : kScreenKeys)
    if (form.Input.key(key)) clock.heldOver |= bitOf(key);
  return true;
}

std::uint64_t screenTime(const TForm1& form) { return form.backend.nowMs() - form.FrontEndClock.startMs; }

bool screenKey(TForm1& form, Key key) {
  const bool down = form.Input.key(key);
  std::uint8_t& heldOver = form.FrontEndClock.heldOver;
  // A held-over key reads false while it stays down. Its bit clears on the first tick it is up,
  // and presses count from then on.
  if (!(heldOver & bitOf(key))) return down;
  if (!down) heldOver &= std::uint8_t(~bitOf(key));
  return false;
}

bool screenSkipKey(TForm1& form) {
  bool pressed = false;
  // screenKey is called before the ||, so every key's held-over bit is updated even after an
  // earlier key was found pressed.
  for (Key key : kScreenKeys) pressed = screenKey(form, key) || pressed;  // each key looked at
  return pressed;
}

}  // namespace vx
