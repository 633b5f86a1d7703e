#pragma once
// Power allocation: moving ship 1's units of power between weapons, shields
// and engines (Insert / Delete, Home / End, Page Up / Page Down).
#include "ships/commands_keys.h"
#include "state/form.h"

namespace vx {

void powerAllocation(TForm1& form, const CommandKeys& keys);

}  // namespace vx
