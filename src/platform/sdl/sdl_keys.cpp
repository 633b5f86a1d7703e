/*
 * Maps SDL scancodes to the game's keys through a table built at compile time from runs, each
 * pairing consecutive scancodes with consecutive Key values; keyFromScancode looks a scancode up
 * and gives nothing for codes outside the table or without a key.
 */
#include "platform/sdl/sdl_keys.h"

#include <array>

namespace vx {

namespace {

// Runs of consecutive scancodes that map to consecutive keys.
struct KeyRun {
  SDL_Scancode first;
  Key firstKey;
  int count;
};

// Each run depends on SDL's scancode order and Key's order agreeing: SDL puts 0 after 9, so the
// digits need two runs, and the Minus run gives the four scancodes after SDL_SCANCODE_MINUS to the
// four keys after Key::Minus.
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, Key::A, 26},          {SDL_SCANCODE_1, Key::D1, 9},
    {SDL_SCANCODE_0, Key::D0, 1},          {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_KP_1, Key::Num1, 9},     {SDL_SCANCODE_KP_0, Key::Num0, 1},
    {SDL_SCANCODE_RETURN, Key::Enter, 1},  {SDL_SCANCODE_KP_ENTER, Key::Enter, 1},
    {SDL_SCANCODE_ESCAPE, Key::Esc, 1},    {SDL_SCANCODE_SPACE, Key::Space, 1},
    {SDL_SCANCODE_TAB, Key::Tab, 1},       {SDL_SCANCODE_BACKSPACE, Key::Backspace, 1},
    {SDL_SCANCODE_LSHIFT, Key::Shift, 1},  {SDL_SCANCODE_RSHIFT, Key::Shift, 1},
    {SDL_SCANCODE_LCTRL, Key::Ctrl, 1},    {SDL_SCANCODE_RCTRL, Key::Ctrl, 1},
    {SDL_SCANCODE_LALT, Key::Alt, 1},      {SDL_SCANCODE_RALT, Key::Alt, 1},
    {SDL_SCANCODE_UP, Key::Up, 1},         {SDL_SCANCODE_DOWN, Key::Down, 1},
    {SDL_SCANCODE_LEFT, Key::Left, 1},     {SDL_SCANCODE_RIGHT, Key::Right, 1},
    {SDL_SCANCODE_INSERT, Key::Insert, 1}, {SDL_SCANCODE_DELETE, Key::Delete, 1},
    {SDL_SCANCODE_HOME, Key::Home, 1},     {SDL_SCANCODE_END, Key::End, 1},
    {SDL_SCANCODE_PAGEUP, Key::PageUp, 1}, {SDL_SCANCODE_PAGEDOWN, Key::PageDown, 1},
    {SDL_SCANCODE_MINUS, Key::Minus, 5},   {SDL_SCANCODE_SEMICOLON, Key::Semicolon, 6},
};

// Key::Count marks scancodes with no key; it is never a real key.
constexpr Key kNoKey = Key::Count;

constexpr std::array<Key, SDL_NUM_SCANCODES> buildKeyTable() {
  std::array<Key, SDL_NUM_SCANCODES> table{};
  table.fill(kNoKey);
  for (const KeyRun& run : kKeyRuns) {
    for (int i = 0; i < run.count; ++i) {
      // For the F1 run, i = 3 puts Key(F1 + 3) at scancode F1 + 3.
      table[std::size_t(run.first + i)] = Key(int(run.firstKey) + i);
    }
  }
  return table;
}

constexpr std::array<Key, SDL_NUM_SCANCODES> kKeyByScancode = buildKeyTable();

}  // namespace

std::optional<Key> keyFromScancode(SDL_Scancode scancode) {
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return std::nullopt;
  const Key key = kKeyByScancode[std::size_t(scancode)];
  if (key == kNoKey) return std::nullopt;
  return key;
}

}  // namespace vx
