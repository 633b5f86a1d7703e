#pragma once
// The sound setting as the game plays it: on or off, and how many hundredths
// of a decibel quieter than full the battle sounds are.
#include <array>

#include "state/form.h"

namespace vx {

inline constexpr std::array<int, 5> kSoundAttenuationByLevel = {0, 2000, 1500, 1000, 500};  // "OFF" .. "100%"

// SoundOn and SoundAttenuation from SoundLevel; a level outside 0..4 keeps the
// last attenuation.
inline void applySoundLevel(TForm1& form) {
  form.SoundOn = form.SoundLevel != 0;
  if (form.SoundLevel >= 1 && form.SoundLevel <= 4)
    form.SoundAttenuation = kSoundAttenuationByLevel[form.SoundLevel];
}

}  // namespace vx
