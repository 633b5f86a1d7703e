#pragma once
// Keeping looping and long sounds in step with what is happening: the
// tractor hum and the beam sounds stop when nothing makes them any more.
#include "state/form.h"

namespace vx {

// The tractor hum stops when no beam holds; held ships stop moving.
void holdTractoredShips(TForm1& form);
// Beam sounds of factions whose emitters all fell silent stop.
void silenceIdleBeams(TForm1& form);

}  // namespace vx
