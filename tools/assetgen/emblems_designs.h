#pragma once
// The eight faction emblems of the menu tabs, each painted on an empty
// kEmblemSize square (transparent black around the design).
#include "art/art_image.h"

namespace vx::assetgen::emblems {

// Figurative crests (emblems_crests.cpp).
void paintConcord(art::ArtImage& image);  // a four-point star in a tilted orbit
void paintKharesh(art::ArtImage& image);  // a horned bronze shield with a blade
void paintVelmari(art::ArtImage& image);  // spread raptor wings
void paintPrimacy(art::ArtImage& image);  // stacked violet chevrons

// Geometric sigils (emblems_sigils.cpp).
void paintTorvane(art::ArtImage& image);  // a gear behind a hazard-striped hammer
void paintSynthex(art::ArtImage& image);  // a hexagonal node network
void paintOthers(art::ArtImage& image);   // a compass rose in a ring
void paintSpecial(art::ArtImage& image);  // an eight-point star ringed with runes

}  // namespace vx::assetgen::emblems
