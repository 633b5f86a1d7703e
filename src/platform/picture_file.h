#pragma once
// Reading pictures from disk (BMP, JPEG) and writing frames as PNG.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/bitmap.h"

namespace vx {

// Loads a .bmp (1, 4, 8, 24 or 32 bits) or .jpg/.jpeg file, chosen by its
// extension. Throws DataError naming the file when it is missing or malformed.
Bitmap loadPicture(const std::filesystem::path& file);
Bitmap loadBmp(const std::filesystem::path& file);
Bitmap loadJpeg(const std::filesystem::path& file);
// The same from the file's bytes in memory; name stands for the file in messages.
Bitmap decodeBmp(std::span<const std::uint8_t> bytes, const std::string& name);
Bitmap decodeJpeg(std::span<const std::uint8_t> bytes, const std::string& name);

// Writes the bitmap as a 24-bit PNG, whole or not at all; throws DataError
// naming the file when it cannot be written.
void writePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace vx
