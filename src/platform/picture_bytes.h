#pragma once
// What the picture readers share: the whole file in memory and the size limit
// that keeps a damaged header from asking for gigabytes.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace vx {

// Larger sides are refused as malformed; the game's pictures are far smaller.
inline constexpr int kMaxPictureSide = 16384;

// The file's bytes; throws DataError naming the file when it cannot be read.
std::vector<std::uint8_t> readPictureBytes(const std::filesystem::path& file);

}  // namespace vx
