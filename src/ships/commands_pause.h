#pragma once
// Esc pauses and resumes the battle.
#include "ships/commands_keys.h"
#include "state/form.h"

namespace vx {

void pauseKey(TForm1& form, const CommandKeys& keys);

}  // namespace vx
