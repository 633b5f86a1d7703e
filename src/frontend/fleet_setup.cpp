/*
 * Fills the two sides' 1-based ship arrays from lists, and gives player ships targets on the enemy
 * side by a rotating scheme. Both the autotarget button and the check before a battle use that
 * scheme.
 */
#include "frontend/fleet_setup.h"

#include "assets/ship_catalogue.h"

namespace vx {

void setUpFleets(TForm1& form, const std::vector<int>& sideOne, const std::vector<int>& sideTwo) {
  form.SideCount[1] = int(sideOne.size());
  form.SideCount[2] = int(sideTwo.size());
  form.FleetTotal = byte(sideOne.size() + sideTwo.size());
  form.ScenarioHasStation = 0;
  for (int k = 1; k <= form.SideCount[1]; ++k) {
    form.SideOneClass[k] = sideOne[std::size_t(k - 1)];
    form.SideOneTarget[k] = 0;
  }
  for (int k = 1; k <= form.SideCount[2]; ++k) form.SideTwoClass[k] = sideTwo[std::size_t(k - 1)];
  for (const int code : sideOne) form.ScenarioHasStation |= isStarbaseEntry(code);
  for (const int code : sideTwo) form.ScenarioHasStation |= isStarbaseEntry(code);
}

void assignTargetsAutomatically(TForm1& form) {
  if (form.SideCount[2] < 1) return;
  // With three enemy ships and start 1, four player ships get 2, 3, 1, 2, and the start becomes 2,
  // so the next use gives 3, 1, 2, 3. A start past the enemy count begins again at 1.
  if (form.AutotargetStart > form.SideCount[2]) form.AutotargetStart = 1;
  int k = form.AutotargetStart;
  for (int ship = 1; ship <= form.SideCount[1]; ++ship) {
    if (++k > form.SideCount[2]) k = 1;
    form.SideOneTarget[ship] = byte(k);
  }
  ++form.AutotargetStart;
}

bool hasValidTarget(const TForm1& form, int place) {
  const int target = form.SideOneTarget[place];
  return target >= 1 && target <= form.SideCount[2];
}

void assignMissingTargets(TForm1& form) {
  for (int place = 1; place <= form.SideCount[1]; ++place)
    if (!hasValidTarget(form, place)) {
      assignTargetsAutomatically(form);
      return;
    }
}

}  // namespace vx
