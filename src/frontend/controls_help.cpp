/*
 * Builds the controls help page from the key map in use, one line per action, and shows it in the
 * info panel while the controls_help key is down.
 */
#include "frontend/controls_help.h"

#include "frontend/info_panel.h"
#include "platform/key_map_file.h"

namespace vx {

std::vector<std::string> controlsHelpLines(const KeyMap& map) {
  // Two header lines come first: the key map file's displayed path, then a blank line.
  std::vector<std::string> lines = {"CONTROLS (change them in " + DataTree::display(kKeyMapPath) + ")", ""};
  const std::span<const Action> all = actions();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const std::vector<Control>& bound = map.bindings(i);
    // An action with no bindings shows "-".
    lines.push_back(std::string(all[i].what) + ": " + (bound.empty() ? "-" : controlList(bound)));
  }
  return lines;
}

void handleControlsHelpKey(TForm1& form) {
  if (form.Input.key(actionChannel("controls_help"))) showInfoLines(form, controlsHelpLines(form.Input.keyMap()));
}

}  // namespace vx
