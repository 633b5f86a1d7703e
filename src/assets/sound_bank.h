#pragma once
// The game's built-in sounds. They are synthesised at start-up, so no sound
// files ship with the game and every run hears exactly the same sounds.
#include <string_view>
#include <vector>

#include "platform/sound_list.h"

namespace vx {

struct BuiltInSound {
  std::string_view name;  // the name the game plays it by
  bool looped = false;
  int maxPlayingCount = 0;  // 0: as many copies as are asked for
  Wave wave;
};

std::vector<BuiltInSound> synthesiseBuiltInSounds();
void addBuiltInSounds(SoundList& list);

}  // namespace vx
