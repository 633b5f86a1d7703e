#pragma once
// Encoders for pictures given as 8-bit RGB rows (r, g, b per pixel, top row
// first): what the asset generator writes and the picture readers read.
#include <vector>

namespace vx {

// A bottom-up 24-bit BMP.
std::vector<unsigned char> encodeBmp24(const std::vector<unsigned char>& rgb, int width, int height);
// A baseline JPEG of the given quality (1..100).
std::vector<unsigned char> encodeJpeg(const std::vector<unsigned char>& rgb, int width, int height,
                                      int quality);

}  // namespace vx
