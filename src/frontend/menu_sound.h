#pragma once
// Menu sounds play at full volume, and not at all while the sound is off.
#include <string_view>

#include "state/form.h"

namespace vx {

inline void playMenuSound(TForm1& form, std::string_view name) {
  if (form.SoundOn) form.DXWaveList1.play(name, 0);
}

}  // namespace vx
