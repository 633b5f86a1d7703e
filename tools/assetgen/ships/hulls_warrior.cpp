/*
 * Turns the three factions' warrior blueprints into HullDesign entries. designOf moves each
 * blueprint into a shared const copy that both returned callbacks capture, so the shape and paint
 * callbacks read the same blueprint however long they are kept.
 */
#include <memory>

#include "assetgen/ships/hull.h"
#include "assetgen/ships/hulls_warrior_factions.h"
#include "assetgen/ships/hulls_warrior_paint.h"

namespace vx::assetgen::ships {

namespace {

HullDesign designOf(warrior::Blueprint blueprint) {
  const auto shared = std::make_shared<const warrior::Blueprint>(std::move(blueprint));
  return {shared->key, [shared](int length) { return warrior::shapeOf(*shared, length); },
          [shared](art::ArtImage& sprite, const HullShape&, const MountPlan& mounts) {
            // The HullShape argument is ignored; painting works from the blueprint and the mounts.
            warrior::paintHull(*shared, sprite, mounts);
          }};
}

}  // namespace

std::vector<HullDesign> warriorDesigns() {
  std::vector<HullDesign> designs;
  for (auto&& faction : {warrior::khareshBlueprints(), warrior::velmariBlueprints(), warrior::torvaneBlueprints()})
    for (const warrior::Blueprint& blueprint : faction) designs.push_back(designOf(blueprint));
  return designs;
}

}  // namespace vx::assetgen::ships
