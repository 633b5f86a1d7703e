#pragma once
// Tab: temporal stasis for the two stasis classes, the cloak for ships that
// carry one; and the cloak's fade in and out.
#include "ships/commands_keys.h"
#include "state/form.h"

namespace vx {

// Tab, and one step of the cloak's fade. Only while ship 1 takes orders.
void cloakAndStasisOrders(TForm1& form, const CommandKeys& keys);

// A cloak that fails while fully engaged drops ship 1 out of it, whatever
// its hull and even while paused.
void dropFailedCloak(TForm1& form);

}  // namespace vx
