/*
 * Holds the table of every action with its channel, help text and default controls, and turns key
 * map text into a KeyMap and back. Reading goes line by line: readKeyMap cuts comments,
 * readBinding splits at '=' and finds the action, parseControls splits the list at commas, and
 * controlByName resolves each name through the key or pad tables. A bad line becomes a DataError
 * and leaves its action at the default, which the KeyMap constructor parses from the same table.
 * keyMapLines writes each binding back through controlName, in the forms controlByName accepts, so
 * a written file reads in again.
 */
#include "platform/key_map.h"

#include <algorithm>
#include <optional>

#include "platform/ascii.h"
#include "platform/text_file.h"

namespace vx {

namespace {

// In the order of the file and the help page. The defaults are the keys the
// game has always had, then a laptop's alternative to the numeric pad and
// the power keys, then the gamepad.
constexpr std::array<Action, kActionCount> kActions = {{
    {"speed_up", Key::Num8, "Speed up", "Keypad 8, I, pad:dpup, pad:lefty-"},
    {"slow_down", Key::Num2, "Slow down, astern", "Keypad 2, K, pad:dpdown, pad:lefty+"},
    {"turn_left", Key::Num4, "Turn left", "Keypad 4, J, pad:dpleft, pad:leftx-"},
    {"turn_right", Key::Num6, "Turn right", "Keypad 6, L, pad:dpright, pad:leftx+"},
    {"hard_turn_left", Key::Num7, "High energy turn left", "Keypad 7, M"},
    {"hard_turn_right", Key::Num9, "High energy turn right", "Keypad 9, ."},
    {"full_stop", Key::Num5, "Full stop", "Keypad 5, Comma, pad:rightstick"},
    {"warp", Key::Num0, "Warp, leave warp", "Keypad 0, W, pad:leftstick"},
    {"pursuit", Key::Num1, "Pursuit, emergency warp", "Keypad 1, P"},
    {"fire_torpedo", Key::X, "Fire one torpedo", "X, pad:a"},
    {"fire_salvo", Key::C, "Fire a torpedo salvo", "C, pad:b"},
    {"fire_pulse", Key::V, "Fire pulse cannons", "V, pad:lefttrigger"},
    {"fire_beams", Key::Space, "Fire beams; skips a screen", "Space, pad:righttrigger"},
    {"tractor", Key::H, "Tractor beam", "H, pad:x"},
    {"switch_warheads", Key::Shift, "Switch warheads", "Shift"},
    {"torpedo_targeting", Key::S, "Torpedo targeting", "S"},
    {"pulse_targeting", Key::A, "Pulse targeting", "A"},
    {"next_target", Key::T, "Next target", "T, pad:rightshoulder"},
    {"nearest_enemy", Key::N, "Nearest enemy", "N, pad:leftshoulder"},
    {"next_subsystem", Key::U, "Next target subsystem", "U"},
    {"target_ship_2", Key::D2, "Target ship 2", "2"},
    {"target_ship_3", Key::D3, "Target ship 3", "3"},
    {"target_ship_4", Key::D4, "Target ship 4", "4"},
    {"target_ship_5", Key::D5, "Target ship 5", "5"},
    {"target_ship_6", Key::D6, "Target ship 6", "6"},
    {"target_ship_7", Key::D7, "Target ship 7", "7"},
    {"target_ship_8", Key::D8, "Target ship 8", "8"},
    {"target_ship_9", Key::D9, "Target ship 9", "9"},
    {"target_ship_10", Key::D0, "Target ship 10", "0"},
    {"shield_front", Key::Up, "Reinforce the front shield", "Up, pad:righty-"},
    {"shield_right", Key::Right, "Reinforce the right shield", "Right, pad:rightx+"},
    {"shield_left", Key::Left, "Reinforce the left shield", "Left, pad:rightx-"},
    {"shield_aft", Key::Down, "Reinforce the aft shield", "Down, pad:righty+"},
    {"cloak", Key::Tab, "Cloak, stasis; next field", "Tab, pad:y"},
    {"weapons_power_up", Key::Insert, "Weapons power up", "Insert, ="},
    {"weapons_power_down", Key::Delete, "Weapons power down", "Delete, -"},
    {"shields_power_up", Key::Home, "Shields power up", "Home, ]"},
    {"shields_power_down", Key::End, "Shields power down", "End, ["},
    {"engines_power_up", Key::PageUp, "Engines power up", "PageUp, '"},
    {"engines_power_down", Key::PageDown, "Engines power down", "PageDown, ;"},
    {"zoom_1", Key::F5, "Map scale 1", "F5"},
    {"zoom_2", Key::F6, "Map scale 2", "F6"},
    {"zoom_4", Key::F7, "Map scale 4", "F7"},
    {"small_display", Key::F1, "Battle at 800 x 600", "F1"},
    {"large_display", Key::F2, "Battle at 1024 x 768", "F2"},
    {"hud_mode", Key::Ctrl, "Panel mode", "Ctrl"},
    {"fleet_list", Key::Alt, "Fleet list", "Alt"},
    {"pause", Key::Esc, "Pause; back, skips a screen", "Escape, pad:start"},
    {"confirm", Key::Enter, "Continue; log in, skips a screen", "Return, pad:a"},
    {"leave_battle", Key::Q, "Leave the paused battle", "Q, pad:back"},
    {"erase", Key::Backspace, "Erase a typed letter", "Backspace"},
    {"controls_help", Key::F3, "This list, in the menu", "F1"},
    {"screenshot", Key::F12, "Save a screenshot", "F12"},
}};

// If the table is given fewer rows than kActionCount, the rest are value-initialised with empty
// names, so this catches a missing row at compile time.
static_assert(std::ranges::none_of(kActions, [](const Action& a) { return a.name.empty(); }),
              "every action is in the table");

// Compares each pair once, i against every later j; with 53 rows that is 1378 comparisons, all at
// compile time.
constexpr bool channelsAreDistinct() {
  for (std::size_t i = 0; i < kActions.size(); ++i)
    for (std::size_t j = i + 1; j < kActions.size(); ++j)
      if (kActions[i].channel == kActions[j].channel) return false;
  return true;
}
static_assert(channelsAreDistinct(), "each action has a channel of its own");

constexpr std::string_view kPadPrefix = "pad:";
// Counted after repeats are dropped, so a control written twice does not use up the limit.
constexpr std::size_t kMostBindings = 8;

// Text from the file as a message shows it: short, and printable.
std::string quoted(std::string_view text) {
  // Example: a 40-character line shows its first 32 characters and ends in ...', and a tab or a
  // byte above '~' shows as '?', so file text cannot garble the message.
  constexpr std::size_t kShown = 32;
  std::string shown;
  for (const char c : text.substr(0, kShown)) shown += (c >= ' ' && c <= '~') ? c : '?';
  return "'" + shown + (text.size() > kShown ? "...'" : "'");
}

std::optional<Control> controlByName(std::string_view name) {
  // The prefix is matched ignoring case, so 'PAD:A' works, and it must be followed by at least one
  // character; 'pad:' alone falls through to the key names.
  if (name.size() > kPadPrefix.size() && equalsIgnoringCase(name.substr(0, kPadPrefix.size()), kPadPrefix)) {
    // A pad: name that names no pad control is unknown; it is not retried as a key name.
    if (const auto pad = padControlByName(name.substr(kPadPrefix.size()))) return *pad;
    return std::nullopt;
  }
  if (const auto key = keyByName(name)) return *key;
  return std::nullopt;
}

// Case-insensitive linear search; the index returned is both the row in kActions and the slot in
// KeyMap.
std::optional<std::size_t> actionByName(std::string_view name) {
  for (std::size_t i = 0; i < kActions.size(); ++i)
    if (equalsIgnoringCase(kActions[i].name, name)) return i;
  return std::nullopt;
}

// The controls of a list such as "Keypad 8, I, pad:dpup"; the problem as a
// message when one cannot be read.
std::variant<std::vector<Control>, std::string> parseControls(std::string_view list) {
  if (list.empty()) return std::string("expected a key or pad control after '='");
  std::vector<Control> controls;
  // Reads one name per pass; after the last name, comma is the list's size and start goes one past
  // it, ending the loop. Example: 'Keypad 8, I' reads 'Keypad 8' up to the comma at 8, then ' I'
  // up to the end at 11, trimmed to 'I'.
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string_view name = trimBlanks(list.substr(start, comma - start));
    // An empty name means two commas together or a comma at either end: 'A,' reads 'A' and then an
    // empty name after the comma.
    if (name.empty()) return std::string("expected a key or pad control between the commas");
    const std::optional<Control> control = controlByName(name);
    if (!control) return "unknown key or pad control " + quoted(name);
    // Repeats are dropped silently and the first position is kept, so the stored list holds each
    // control once.
    if (std::ranges::find(controls, *control) == controls.end()) controls.push_back(*control);
    start = comma + 1;
  }
  if (controls.size() > kMostBindings)
    return "at most " + std::to_string(kMostBindings) + " keys and pad controls to an action";
  return controls;
}

// One "action = controls" line (comment already cut off) into the map; the
// problem as a message, or "" when the line was used.
std::string readBinding(std::string_view line, KeyMap& map, std::vector<bool>& seen) {
  // Splits at the first '=', so the action name cannot contain one, but the controls can:
  // 'weapons_power_up = Insert, =' binds Insert and the Equals key.
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return "expected 'action = key, key', found " + quoted(line);
  const std::string_view name = trimBlanks(line.substr(0, equals));
  const std::optional<std::size_t> action = actionByName(name);
  if (!action) return "unknown action " + quoted(name);
  // Checked before the controls are parsed, so a second line for an action is refused even when
  // both lines are valid; the first one stands.
  if (seen[*action]) return "'" + std::string(kActions[*action].name) + "' is bound on an earlier line already";
  auto controls = parseControls(trimBlanks(line.substr(equals + 1)));
  if (auto* problem = std::get_if<std::string>(&controls)) return *problem;
  // Marked only after the controls parsed, so a bad first line leaves the action free for a later
  // good one.
  seen[*action] = true;
  // Replaces the default list entirely rather than adding to it.
  map.bind(*action, std::get<std::vector<Control>>(std::move(controls)));
  return {};
}

std::vector<Control> defaultBindings(const Action& action) {
  auto controls = parseControls(action.defaults);
  // If a default string fails to parse, std::get throws std::bad_variant_access out of the KeyMap
  // constructor.
  return std::get<std::vector<Control>>(std::move(controls));  // the tests read every default
}

}  // namespace

std::span<const Action> actions() { return kActions; }

Key actionChannel(std::string_view name) {
  const std::optional<std::size_t> action = actionByName(name);
  // Key::Count, one past the last real key, stands for no such action.
  return action ? kActions[*action].channel : Key::Count;
}

std::string controlName(const Control& control) {
  if (const Key* key = std::get_if<Key>(&control)) return std::string(keyLabel(*key));
  // Writes the label, not the script name, and puts 'pad:' before pad names, matching what
  // controlByName accepts.
  return std::string(kPadPrefix) + std::string(padControlName(std::get<PadControl>(control)));
}

std::string controlList(const std::vector<Control>& controls) {
  std::string list;
  // Joins entries with ', ', the separator parseControls splits at and trims.
  for (const Control& control : controls) list += (list.empty() ? "" : ", ") + controlName(control);
  return list;
}

KeyMap::KeyMap() {
  // Every KeyMap parses the default strings again; readKeyMap's map starts from these, and each
  // used line overwrites one action.
  for (std::size_t i = 0; i < kActions.size(); ++i) bindings_[i] = defaultBindings(kActions[i]);
}

KeyMapReading readKeyMap(std::string_view bytes, const std::string& fileName) {
  KeyMapReading reading;
  std::vector<bool> seen(kActions.size(), false);
  TextReader file(fileName, std::string(bytes));
  while (!file.eof()) {
    // Taken before readLine moves the reader on, so a problem names the line it came from.
    const int lineNumber = file.lineNumber();
    const std::string text = file.readLine();
    // Everything from the first '#' is a comment, so no control name can contain '#'.
    const std::string_view line = trimBlanks(std::string_view(text).substr(0, text.find('#')));
    if (line.empty()) continue;
    const std::string problem = readBinding(line, reading.map, seen);
    // The problem is recorded and reading goes on; the action keeps whatever the map held before.
    if (!problem.empty()) reading.problems.emplace_back(fileName, lineNumber, problem);
  }
  return reading;
}

std::vector<std::string> keyMapLines(const KeyMap& map) {
  std::vector<std::string> lines = {
      "# Vexlor : Grimtide 2 key map: one \"action = key, key\" line each; \"#\" starts a comment.",
      "# Keys go by SDL's names (\"Keypad 8\", \"Return\", \"Escape\", \"Left Shift\", \"PageUp\"),",
      "# except the comma key, \"Comma\". Gamepad controls: \"pad:a\" .. \"pad:y\", \"pad:back\",",
      "# \"pad:start\", \"pad:leftshoulder\", \"pad:rightshoulder\", \"pad:leftstick\", \"pad:rightstick\",",
      "# \"pad:dpup\" .. \"pad:dpright\", stick halves \"pad:leftx-\" .. \"pad:righty+\", \"pad:lefttrigger\",",
      "# \"pad:righttrigger\". A line the game cannot read is reported and its action keeps its",
      "# default; delete the file to get every default back.",
      "",
  };
  constexpr std::size_t kColumn = 54;  // where the comments line up
  for (std::size_t i = 0; i < kActions.size(); ++i) {
    std::string line = std::string(kActions[i].name) + " = " + controlList(map.bindings(i));
    // Lines up to 53 characters are padded to 54, and longer ones get a single space. Example:
    // 'pause = Escape, pad:start' is 25 characters, padded to 54, then '# Pause; back, skips a
    // screen' follows.
    line.resize(std::max(line.size() + 1, kColumn), ' ');
    lines.push_back(line + "# " + std::string(kActions[i].what));
  }
  return lines;
}

}  // namespace vx
