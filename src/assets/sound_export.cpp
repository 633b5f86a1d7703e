/*
 * Synthesises every built-in sound and writes each as its name plus ".wav" into a folder, creating
 * the folder first.
 */
#include "assets/sound_export.h"

#include <string>
#include <system_error>

#include "assets/sound_bank.h"
#include "platform/data_error.h"
#include "platform/wav_file.h"

namespace vx {

void exportBuiltInSounds(const std::filesystem::path& folder) {
  std::error_code error;
  // The error_code overload reports failure instead of throwing; it becomes a DataError naming the
  // folder.
  std::filesystem::create_directories(folder, error);
  if (error) throw DataError(folder.string(), 0, "cannot create the folder: " + error.message());
  for (const BuiltInSound& sound : synthesiseBuiltInSounds())
    writeWav(sound.wave, folder / (std::string(sound.name) + ".wav"));
}

}  // namespace vx
