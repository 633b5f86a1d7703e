#pragma once
// The keys the game knows. A Key is both a physical key of the keyboard and
// the channel the key map drives for one action (see key_map.h): by default
// every action's channel is the key that stands for it.
#include <optional>
#include <string_view>

namespace vx {

enum class Key : unsigned char {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  D0, D1, D2, D3, D4, D5, D6, D7, D8, D9,
  Enter, Esc, Space, Tab, Shift, Ctrl, Alt, Backspace,
  Up, Down, Left, Right, Insert, Delete, Home, End, PageUp, PageDown,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  // Keys a laptop has where the numeric pad is missing.
  Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Apostrophe, Grave,
  Comma, Period, Slash,
  Count
};

// Script and log names: "A".."Z", "0".."9", "Enter", "Num5", "F1"...
std::string_view keyName(Key key);
// The key's name in the key map and on the help page, as SDL names it
// ("Return", "Keypad 5"); the left and right halves of Shift, Ctrl and Alt are
// one key here ("Shift").
std::string_view keyLabel(Key key);
// Either name, ignoring letter case; SDL's "Left Shift", "Right Ctrl",
// "Keypad Enter"... name the key they share.
std::optional<Key> keyByName(std::string_view name);

}  // namespace vx
