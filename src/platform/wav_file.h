#pragma once
// Exports a wave as a standard 16-bit mono PCM .wav file, so built-in sounds
// can be listened to and inspected with ordinary tools.
#include <filesystem>

#include "platform/sound_list.h"

namespace vx {

// Throws DataError naming the file when it cannot be written.
void writeWav(const Wave& wave, const std::filesystem::path& file);

}  // namespace vx
