#pragma once
// Hull designs: the shape of a ship class seen from above, the places its
// weapons can go, and the painter of its battle sprite. One design serves the
// sprite, the wireframe, the mount positions written into the class's
// definition and the panel's mount marks, so all of them agree.
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "art/art_image.h"

namespace vx::assetgen::ships {

// Sprite pixels relative to the sprite's centre: the bow points to +x,
// starboard to +y (screen y grows downwards).
struct Vec2 {
  double x = 0, y = 0;
};

// Mounts of one kind are spread evenly along a design's lines; a line whose
// ends coincide is a single place.
struct MountLine {
  Vec2 from, to;
};

// Facings of the four torpedo and pulse groups.
enum Facing { kFore = 0, kStarboard = 1, kAft = 2, kPort = 3 };

// Where the wireframe sits in the panel's wireframe window (panel pixels).
// Designs leave it unset to be fitted and centred automatically.
struct WireframePlacement {
  double scale;
  double centreX, centreY;
};

struct HullShape {
  int width = 0, height = 0;                     // sprite size
  std::vector<std::vector<Vec2>> outline;        // closed silhouettes
  std::vector<std::vector<Vec2>> details;        // open structural lines
  std::array<std::vector<MountLine>, 4> tubeLines;    // torpedo launchers by facing
  std::array<std::vector<MountLine>, 4> cannonLines;  // pulse cannons by facing
  std::vector<MountLine> beamLines;                   // beam emitters, all round
  std::array<Vec2, 3> engines{};                 // where damage smoke leaves the hull
  std::optional<WireframePlacement> wireframe;
};

// Where the weapons ended up, so the painter can draw each in its place.
struct MountPlan {
  std::array<std::vector<Vec2>, 4> tubes;
  std::array<std::vector<Vec2>, 4> cannons;
  std::vector<Vec2> beams;
};

struct HullDesign {
  std::string_view key;  // e.g. "concord.cruiser"
  // The shape for a sprite of the given length (its width along the bow axis).
  std::function<HullShape(int length)> shape;
  // Paints the battle sprite (size shape.width x shape.height, transparent
  // background: the generator composites it over black).
  std::function<void(art::ArtImage& sprite, const HullShape& shape, const MountPlan& mounts)> paint;
};

// Every design, found by key; throws std::runtime_error for an unknown key.
const HullDesign& hullDesign(std::string_view key);

// The families of designs, one per file group.
std::vector<HullDesign> concordDesigns();   // also "others." and "primacy." designs
std::vector<HullDesign> warriorDesigns();   // "kharesh.", "velmari." and "torvane." designs
std::vector<HullDesign> exoticDesigns();    // "synthex." and "special." designs

}  // namespace vx::assetgen::ships
