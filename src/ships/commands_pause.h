#pragma once
// Esc pauses and resumes the battle.
#include "shell/form.h"
#include "ships/commands_keys.h"

namespace vx {

void pauseKey(TForm1& form, const CommandKeys& keys);

}  // namespace vx
