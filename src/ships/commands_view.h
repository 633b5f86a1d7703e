#pragma once
// The view keys: display size, map scale, panel modes, and scrolling the map
// once ship 1 is gone. They work at any hull and while paused.
#include "ships/commands_keys.h"
#include "state/form.h"

namespace vx {

// F1 / F2 display size, F5 / F6 / F7 map scale, Ctrl panel mode, Alt fleet list.
void viewCommands(TForm1& form, const CommandKeys& keys);

// The arrows scroll the map while ship 1 is destroyed and the game runs.
void scrollWhileDestroyed(TForm1& form, const CommandKeys& keys);

}  // namespace vx
