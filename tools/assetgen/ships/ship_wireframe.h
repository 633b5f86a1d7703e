#pragma once
// The panel's wireframe of a class and the mount marks the panel draws on it.
#include <string>
#include <vector>

#include "art/art_image.h"
#include "assetgen/ships/authored_ship.h"
#include "assetgen/ships/hull.h"
#include "assetgen/ships/ship_layout.h"

namespace vx::assetgen::ships {

// Maps sprite points into the wireframe picture, and into panel pixels.
struct WireframeTransform {
  double scale = 1;
  double centreX = 0, centreY = 0;  // picture pixels of the sprite centre
  // A design pinned to fixed panel points has its slot marks start right at
  // each mount; fitted designs end the fore and starboard rows at the mount so
  // that no row runs out of the wireframe window.
  bool marksStartAtMounts = false;

  Vec2 toPicture(Vec2 p) const { return {centreX + p.x * scale, centreY + p.y * scale}; }
  Vec2 toPanel(Vec2 p) const;
};

WireframeTransform wireframeTransform(const HullShape& shape);

// Cyan line art of the hull with its mounts, on black (transparent in the game).
art::ArtImage paintWireframe(const HullShape& shape, const ShipLayout& layout, const WireframeTransform& transform);

// The class's lines of the panel's mount table: where the panel marks each
// beam emitter, torpedo launcher and pulse cannon (panel pixels).
std::vector<std::string> mountMarkLines(const AuthoredShip& authored, const ShipLayout& layout,
                                        const WireframeTransform& transform);

}  // namespace vx::assetgen::ships
