/*
 * Turns the drafts of the concord, others and primacy yards into HullDesign entries. Both
 * callbacks keep their own copy of the draft and work from draft.blueprint(). Because of this, the
 * painter ignores the HullShape it is passed and paints with the draft's livery and the mount
 * plan.
 */
#include "assetgen/ships/hull.h"
#include "assetgen/ships/hulls_concord_painter.h"
#include "assetgen/ships/hulls_concord_yards.h"

namespace vx::assetgen::ships {

namespace concord {

HullDesign designOf(const Draft& draft) {
  return {draft.key, [draft](int length) { return shapeOf(draft.blueprint(), length); },
          [draft](art::ArtImage& sprite, const HullShape&, const MountPlan& mounts) {
            paintHull(sprite, draft.blueprint(), *draft.livery, mounts);
          }};
}

}  // namespace concord

std::vector<HullDesign> concordDesigns() {
  std::vector<HullDesign> designs;
  for (const auto yard : {concord::concordYard(), concord::othersYard(), concord::primacyYard()})
    for (const concord::Draft& draft : yard) designs.push_back(concord::designOf(draft));
  return designs;
}

}  // namespace vx::assetgen::ships
