#pragma once
// The eight group tabs across the top of the menu, each with its emblem: the
// open tab's emblem shines, the others fade back to dim.
#include "assets/ship_catalogue.h"
#include "state/form.h"

namespace vx {

inline constexpr int kMenuTabCount = 8;

// The catalogue group behind a tab (0 Concord .. 7 special).
const ShipGroupInfo& tabGroup(int tab);

// A click on a tab, then the emblems.
void menuTabsTick(TForm1& form);

}  // namespace vx
