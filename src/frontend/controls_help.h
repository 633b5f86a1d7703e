#pragma once
// The help page: the controls as the key map binds them now, in the main
// menu's info panel.
#include <string>
#include <vector>

#include "platform/key_map.h"
#include "state/form.h"

namespace vx {

std::vector<std::string> controlsHelpLines(const KeyMap& map);

// Shows the page while the player presses the controls_help key.
void handleControlsHelpKey(TForm1& form);

}  // namespace vx
