#pragma once
// The game's built-in sounds. They are synthesised by the game itself, so no
// sound files ship with it and every run hears exactly the same sounds.
#include <string_view>
#include <vector>

#include "platform/once_cache.h"
#include "platform/sound_list.h"

namespace vx {

struct BuiltInSound {
  std::string_view name;  // the name the game plays it by
  bool looped = false;
  int maxPlayingCount = 0;  // 0: as many copies as are asked for
  Wave wave;
};

std::vector<BuiltInSound> synthesiseBuiltInSounds();

// Names every built-in sound in the list. A sound is synthesised the first
// time any list sharing `waves` plays it, so with the sound off none is.
void addBuiltInSounds(SoundList& list, OnceCache<Wave>& waves);

// Synthesises into `waves` every built-in sound nobody has made yet.
void makeBuiltInSounds(OnceCache<Wave>& waves);

}  // namespace vx
