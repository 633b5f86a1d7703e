#pragma once
// Reading pictures from disk (BMP, JPEG) and writing frames as PNG.
#include <filesystem>

#include "platform/bitmap.h"

namespace vx {

// Loads a .bmp (1, 4, 8, 24 or 32 bits) or .jpg/.jpeg file, chosen by its
// extension. Throws DataError naming the file when it is missing or malformed.
Bitmap loadPicture(const std::filesystem::path& file);
Bitmap loadBmp(const std::filesystem::path& file);
Bitmap loadJpeg(const std::filesystem::path& file);

// Writes the bitmap as a 24-bit PNG, atomically; returns false when the file
// cannot be written.
bool writePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace vx
