#pragma once
// Painters of the built-in panel pictures, each on a fresh transparent image
// (black composites as see-through, except on the white-keyed raster).
#include "art/art_image.h"
#include "art/ui_colour.h"

namespace vx::builtin {

art::ArtImage drawTitleLogo();
art::ArtImage drawStudioLogo();
art::ArtImage drawLoadingCaption();

// Everything the raster does not paint shows through as the white key.
art::ArtImage drawRaster();
// A small bevelled, lit segment: power bars and target bracket ticks.
art::ArtImage drawLitSegment(int width, int height, art::UiColour colour);
// An arrowhead pointing right (+x), for targets off the screen.
art::ArtImage drawPointer(art::UiColour colour);

enum class Corner { RightTop, LeftTop, LeftBottom, RightBottom };
// An L-shaped bracket whose arms run along the two image edges that meet at
// `corner`; placed at the corners of a target they frame it.
art::ArtImage drawCorner(int width, int height, Corner corner, art::UiColour colour);

}  // namespace vx::builtin
