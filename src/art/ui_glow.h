#pragma once
// Soft light for interface art: a blur, and glows built from it.
#include <functional>

#include "art/art_image.h"
#include "art/ui_colour.h"

namespace vx::art {

// Blurs the picture in place; three box passes approximate a gaussian whose
// reach is about three times `radius`. Outside the picture counts as empty.
void blur(ArtImage& image, int radius);

// What `draw` paints on an empty layer of the image's size is blurred,
// brightened by `gain` and added onto the image: light spilling into the dark.
void addGlow(ArtImage& image, int radius, double gain, const std::function<void(cairo_t*)>& draw);

// Lit shapes: `shape` draws with the current source in the image's current
// user space; it is painted in `fill` over a halo of `halo.colour`.
struct Halo {
  UiColour colour;
  int radius = 3;
  double gain = 1.5;
};
void paintGlowing(ArtImage& image, const Halo& halo, UiColour fill,
                  const std::function<void(cairo_t*)>& shape);

// Clears pixels whose brightest channel is below `level` (0..255): the faint
// tail of a glow on a black-keyed picture would otherwise become a dim
// rectangle of not-quite-black pixels over the battle.
void clearFaintPixels(ArtImage& image, int level);

}  // namespace vx::art
