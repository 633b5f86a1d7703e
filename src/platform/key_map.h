#pragma once
// Which keys and gamepad controls give which command: every command the game
// reads is an action with a name, the key the game reads for it (its
// channel) and the controls bound to it. The player's key map is a text file
// of "action = control, control" lines; what it does not name keeps the
// defaults below.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/data_error.h"
#include "platform/keys.h"
#include "platform/pad_controls.h"

namespace vx {

// A keyboard key or a gamepad control ("pad:a" in the file).
using Control = std::variant<Key, PadControl>;

struct Action {
  std::string_view name;      // in the key map file
  Key channel;                // the key the game reads; no two actions share one
  std::string_view what;      // on the help page
  std::string_view defaults;  // as written in the file
};

std::span<const Action> actions();
inline constexpr std::size_t kActionCount = 53;
// The channel of the action so named (Key::Count for none).
Key actionChannel(std::string_view name);

// The control as the file names it: "Keypad 8", "pad:dpup".
std::string controlName(const Control& control);
// The controls joined as the file lists them: "Keypad 8, I, pad:dpup".
std::string controlList(const std::vector<Control>& controls);

class KeyMap {
 public:
  KeyMap();  // the defaults
  const std::vector<Control>& bindings(std::size_t action) const { return bindings_[action]; }
  void bind(std::size_t action, std::vector<Control> controls) { bindings_[action] = std::move(controls); }
  bool operator==(const KeyMap&) const = default;

 private:
  std::array<std::vector<Control>, kActionCount> bindings_;
};

struct KeyMapReading {
  KeyMap map;
  std::vector<DataError> problems;  // one per line that could not be used
};

// Reads a key map file's bytes; `fileName` names it in the problems. A line
// that cannot be used leaves its action at the default.
KeyMapReading readKeyMap(std::string_view bytes, const std::string& fileName);

// The file's lines for the map, with a header saying how to edit it.
std::vector<std::string> keyMapLines(const KeyMap& map);

}  // namespace vx
