#pragma once
// The ship strip under the tabs: the open group's previews, eight at a time,
// with arrows when the group has more. A click selects a ship and tells about
// it in the info panel.
#include "state/form.h"

namespace vx {

// Reads what every catalogue entry costs, for the strip's red rings.
void readShipPrices(TForm1& form);

// Arrow and preview clicks, then the strip.
void shipStripTick(TForm1& form);

}  // namespace vx
