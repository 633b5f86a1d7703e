#pragma once
// The simulator's result files, written whole or not at all.
#include <filesystem>
#include <string_view>

namespace vx::sim {

// Writes through a temporary file renamed over the target; throws DataError
// naming the file when it cannot be written.
void writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace vx::sim
