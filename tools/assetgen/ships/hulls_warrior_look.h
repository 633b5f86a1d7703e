#pragma once
// How each warrior faction builds and paints its hulls: plate colours and
// relief, the shape of its turrets and hatches, its markings and lights.
#include <array>

#include "art/ship_warrior_relief.h"
#include "assetgen/ships/hulls_warrior_blueprint.h"

namespace vx::assetgen::ships::warrior {

inline constexpr std::size_t kLayerCount = std::size_t(Layer::kCount);

struct FactionLook {
  std::array<art::HullMaterial, kLayerCount> materials;  // by Layer
  std::array<art::PlateProfile, kLayerCount> reliefs;    // for a hull 100 px long
  art::HullMaterial turret, barrel;
  int turretSides;    // 4 square gun blocks .. 12 round pods
  double turretTurn;  // radians
  int barrels;
  Path hatch;  // torpedo hatch around (0, 0) for a mount of size 1, bow to +x
  art::Rgb marking, markingStripe;
  bool stripedMarkings;
  art::Rgb energy, exhaust, window;
};

const FactionLook& lookOf(Faction faction);

}  // namespace vx::assetgen::ships::warrior
