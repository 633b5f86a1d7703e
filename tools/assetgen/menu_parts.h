#pragma once
// The menu art, painted part by part; menu.cpp writes the pictures under
// the names and in the order of the shared menu picture table.
#include <string>
#include <vector>

#include "art/art_image.h"
#include "frontend/menu_layout.h"

namespace vx::assetgen {

struct NamedPicture {
  std::string name;  // as in assets::kMenuPictures or the login piece table
  art::ArtImage image;
};

// Frame pieces of the main menu console, the info panel and the setup map.
std::vector<NamedPicture> paintConsoleFrame();
// Push buttons (each with its lit "...2" form), the column separator and the
// ship strip arrows.
std::vector<NamedPicture> paintMenuButtons();
// The four pieces of the login frame.
std::vector<NamedPicture> paintLoginFrame();
// Rank insignia sheets: the lower ranks and the flag ranks, one pattern each.
art::ArtImage paintLowerRanks();
art::ArtImage paintUpperRanks();

// An empty picture the size of the place.
inline art::ArtImage canvasFor(menu::Place place) { return art::ArtImage(place.width, place.height); }

}  // namespace vx::assetgen
