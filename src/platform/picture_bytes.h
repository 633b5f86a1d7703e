#pragma once
// What the picture readers share: the whole file in memory and the size limits
// that keep a damaged or hostile file from asking for gigabytes.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace vx {

// Larger sides are refused before anything is allocated; the game's largest
// picture is 1615 pixels wide.
inline constexpr int kMaxPictureSide = 4096;
// A 32-bit BMP of the largest size with room for its headers.
inline constexpr std::uintmax_t kMaxPictureBytes = 4ull * kMaxPictureSide * kMaxPictureSide + (1 << 16);

// The file's bytes; throws DataError naming the file when it is missing, not
// a plain file, larger than a picture can be or unreadable.
std::string readPictureBytes(const std::filesystem::path& file);

inline std::span<const std::uint8_t> asBytes(const std::string& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

}  // namespace vx
