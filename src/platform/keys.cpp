/*
 * Gives each Key a script name and a label and looks keys up by either one. The tables are indexed
 * by the enum's value, so their rows must stay in Key's order. Lookup tries both strings of each
 * key in that order, then SDL's names for the left and right halves.
 */
#include "platform/keys.h"

#include <algorithm>
#include <array>

#include "platform/ascii.h"

namespace vx {

namespace {

struct KeyNames {
  std::string_view name;   // scripts
  std::string_view label;  // key map, help page
};

// Indexed by Key.
constexpr std::array<KeyNames, std::size_t(Key::Count)> kKeyNames = {{
    {"A", "A"}, {"B", "B"}, {"C", "C"}, {"D", "D"}, {"E", "E"}, {"F", "F"}, {"G", "G"},
    {"H", "H"}, {"I", "I"}, {"J", "J"}, {"K", "K"}, {"L", "L"}, {"M", "M"}, {"N", "N"},
    {"O", "O"}, {"P", "P"}, {"Q", "Q"}, {"R", "R"}, {"S", "S"}, {"T", "T"}, {"U", "U"},
    {"V", "V"}, {"W", "W"}, {"X", "X"}, {"Y", "Y"}, {"Z", "Z"},
    {"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"},
    {"5", "5"}, {"6", "6"}, {"7", "7"}, {"8", "8"}, {"9", "9"},
    {"Enter", "Return"}, {"Esc", "Escape"}, {"Space", "Space"}, {"Tab", "Tab"},
    {"Shift", "Shift"}, {"Ctrl", "Ctrl"}, {"Alt", "Alt"}, {"Backspace", "Backspace"},
    {"Up", "Up"}, {"Down", "Down"}, {"Left", "Left"}, {"Right", "Right"},
    {"Insert", "Insert"}, {"Delete", "Delete"}, {"Home", "Home"}, {"End", "End"},
    {"PageUp", "PageUp"}, {"PageDown", "PageDown"},
    {"F1", "F1"}, {"F2", "F2"}, {"F3", "F3"}, {"F4", "F4"}, {"F5", "F5"}, {"F6", "F6"},
    {"F7", "F7"}, {"F8", "F8"}, {"F9", "F9"}, {"F10", "F10"}, {"F11", "F11"}, {"F12", "F12"},
    {"Num0", "Keypad 0"}, {"Num1", "Keypad 1"}, {"Num2", "Keypad 2"}, {"Num3", "Keypad 3"},
    {"Num4", "Keypad 4"}, {"Num5", "Keypad 5"}, {"Num6", "Keypad 6"}, {"Num7", "Keypad 7"},
    {"Num8", "Keypad 8"}, {"Num9", "Keypad 9"},
    {"Minus", "-"}, {"Equals", "="}, {"LeftBracket", "["}, {"RightBracket", "]"},
    {"Backslash", "\\"}, {"Semicolon", ";"}, {"Apostrophe", "'"}, {"Grave", "`"},
    // SDL calls it ",", which would read as a list separator in the key map.
    {"Comma", "Comma"}, {"Period", "."}, {"Slash", "/"},
}};
// A table shorter than Key::Count leaves empty strings in its last rows, so this catches a missing
// row; rows placed out of order pass it.
static_assert(std::ranges::none_of(kKeyNames, [](const KeyNames& k) { return k.name.empty() || k.label.empty(); }),
              "every key has a name and a label");

// SDL's names for the halves of keys the game takes as one.
struct Alias {
  std::string_view name;
  Key key;
};
// Tried only after every name and label, and they map both halves of a key to its single Key.
constexpr Alias kAliases[] = {
    {"Left Shift", Key::Shift}, {"Right Shift", Key::Shift}, {"Left Ctrl", Key::Ctrl},
    {"Right Ctrl", Key::Ctrl},  {"Left Alt", Key::Alt},      {"Right Alt", Key::Alt},
    {"Keypad Enter", Key::Enter},
};

}  // namespace

// Key::Count or any larger value gives an empty name instead of reading past the table.
std::string_view keyName(Key key) { return key < Key::Count ? kKeyNames[std::size_t(key)].name : std::string_view{}; }

std::string_view keyLabel(Key key) { return key < Key::Count ? kKeyNames[std::size_t(key)].label : std::string_view{}; }

std::optional<Key> keyByName(std::string_view name) {
  for (std::size_t i = 0; i < kKeyNames.size(); ++i)
    if (equalsIgnoringCase(kKeyNames[i].name, name) || equalsIgnoringCase(kKeyNames[i].label, name)) return Key(i);
  for (const Alias& alias : kAliases)
    if (equalsIgnoringCase(alias.name, name)) return alias.key;
  return std::nullopt;
}

}  // namespace vx
