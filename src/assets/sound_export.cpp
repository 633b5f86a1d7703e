#include "assets/sound_export.h"

#include <string>

#include "assets/sound_bank.h"
#include "platform/data_error.h"
#include "platform/wav_file.h"

namespace vx {

void exportBuiltInSounds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const BuiltInSound& sound : synthesiseBuiltInSounds()) {
    const auto file = folder / (std::string(sound.name) + ".wav");
    if (!writeWav(sound.wave, file)) throw DataError(file.string(), 0, "cannot write the sound");
  }
}

}  // namespace vx
