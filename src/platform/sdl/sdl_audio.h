#pragma once
// The sound card through SDL2_mixer.
#include <memory>

#include "platform/sound_list.h"

namespace vx {

// Opens the sound card. Without one the game still runs: it says so once on
// stderr and hands back a device that keeps time but plays nothing.
std::unique_ptr<AudioDevice> makeSdlAudioDevice();

}  // namespace vx
