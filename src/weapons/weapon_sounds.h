#pragma once
// Battle sounds that fade with their distance from ship 1.
#include <string_view>

#include "state/form.h"

namespace vx {

// Distance from ship 1 in unzoomed map units, divided by `divisor`, rounded,
// at most 6000.
int distanceVolume(const TForm1& form, double x, double y, double divisor = 1);

// Plays the sound at -SoundAttenuation - distanceVolume (when sound is on).
void playAtDistance(TForm1& form, std::string_view sound, double x, double y);

}  // namespace vx
