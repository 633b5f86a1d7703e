#pragma once
// Where a class's weapons sit: its counts spread along its hull design's mount
// lines, as the definition file records them (angle and distance from the
// centre) and as the painter and the panel marks show them.
#include <array>
#include <vector>

#include "assetgen/ships/hull.h"
#include "assetgen/ships/authored_ship.h"

namespace vx::assetgen::ships {

struct Mount {
  Vec2 at;       // sprite pixels from the centre
  int angle;     // 256 steps from the bow, clockwise on screen
  double radius;
};

struct ShipLayout {
  std::array<std::vector<Mount>, 4> tubes;    // by facing: fore, starboard, aft, port
  std::array<std::vector<Mount>, 4> cannons;
  std::vector<Mount> beams;
  std::vector<int> beamArcs;                  // firing arc code of each emitter
  std::array<Mount, 3> engines{};

  MountPlan plan() const;
};

// Throws std::runtime_error (naming the class) when the design has no room for
// a facing the class arms.
ShipLayout layoutShip(const AuthoredShip& authored, const HullShape& shape);

// `count` places spread evenly along the lines (see MountLine).
std::vector<Vec2> spreadAlong(const std::vector<MountLine>& lines, int count);
int angleOf(Vec2 at);

}  // namespace vx::assetgen::ships
