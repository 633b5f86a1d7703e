#include "platform/input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace vx {

namespace {

// Indexed by Key.
constexpr std::array<std::string_view, std::size_t(Key::Count)> kKeyNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Enter", "Esc", "Space", "Tab", "Shift", "Ctrl", "Alt", "Backspace",
    "Up", "Down", "Left", "Right", "Insert", "Delete", "Home", "End", "PageUp", "PageDown",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Num0", "Num1", "Num2", "Num3", "Num4", "Num5", "Num6", "Num7", "Num8", "Num9",
};
static_assert(std::ranges::none_of(kKeyNames, &std::string_view::empty), "every key has a name");

// Button n is bound to kButtonKeys[n - 1].
constexpr std::array<Key, 32> kButtonKeys = {
    Key::Num5, Key::X,   Key::C,     Key::Space, Key::H,    Key::Num7, Key::Num9, Key::Shift,
    Key::S,    Key::A,   Key::N,     Key::Q,     Key::U,    Key::D2,   Key::Num1, Key::Num0,
    Key::D5,   Key::Up,  Key::Right, Key::Left,  Key::Down, Key::Tab,  Key::T,    Key::Enter,
    Key::K,    Key::Esc, Key::V,     Key::F7,    Key::F6,   Key::F5,   Key::F1,   Key::F2,
};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::optional<Key> keyByName(std::string_view name) {
  const auto found = std::ranges::find_if(
      kKeyNames, [&](std::string_view known) { return sameIgnoringCase(known, name); });
  if (found == kKeyNames.end()) return std::nullopt;
  return Key(found - kKeyNames.begin());
}

std::string_view keyName(Key key) {
  return key < Key::Count ? kKeyNames[std::size_t(key)] : std::string_view{};
}

bool InputState::up() const { return key(Key::Num8); }
bool InputState::down() const { return key(Key::Num2); }
bool InputState::left() const { return key(Key::Num4); }
bool InputState::right() const { return key(Key::Num6); }

Key InputState::buttonKey(int number) {
  const bool bound = number >= 1 && number <= int(kButtonKeys.size());
  return bound ? kButtonKeys[std::size_t(number - 1)] : Key::Count;
}

bool InputState::button(int number) const {
  const Key bound = buttonKey(number);
  return bound != Key::Count && key(bound);
}

std::string InputState::takeText() { return std::exchange(text_, {}); }

}  // namespace vx
