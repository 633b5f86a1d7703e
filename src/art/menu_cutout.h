#pragma once
// Cutting finished menu art into the pieces the game places separately.
#include "art/art_image.h"

namespace vx::art {

// Light this faint (every channel, 0..255) is dropped from the menu art.
inline constexpr int kNearBlack = 6;

// A copy of the width x height region of `source` whose top-left is (x, y);
// parts outside the source stay transparent.
ArtImage cutOut(ArtImage& source, int x, int y, int width, int height);

// Makes pixels no brighter than `level` (0..255, every channel) fully
// transparent: the faint fringes of soft edges would otherwise be stored as
// tinted near-black specks in 5-6-5 colour, visible against the transparent black.
void clearNearBlack(ArtImage& image, int level = kNearBlack);

}  // namespace vx::art
