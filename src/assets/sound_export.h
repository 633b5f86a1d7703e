#pragma once
// Writes the built-in sounds as WAV files, for listening to them outside the game.
#include <filesystem>

namespace vx {

// Throws DataError when a file cannot be written.
void exportBuiltInSounds(const std::filesystem::path& folder);

}  // namespace vx
