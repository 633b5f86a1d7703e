#pragma once
// Shield reinforcement: the arrows pour ship 1's energy into one shield arc.
#include "ships/commands_keys.h"
#include "state/form.h"

namespace vx {

void shieldReinforcement(TForm1& form, const CommandKeys& keys);

}  // namespace vx
