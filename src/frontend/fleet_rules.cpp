#include "frontend/fleet_rules.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "assets/ship_catalogue.h"
#include "frontend/fleet_setup.h"
#include "frontend/info_panel.h"
#include "ships/prestige_price.h"

namespace vx {

namespace {

void playMenuSound(TForm1& form, std::string_view name) {
  if (form.SoundOn) form.DXWaveList1.play(name, 0);
}

void refuse(TForm1& form, std::initializer_list<std::string> lines) {
  showInfoLines(form, lines);
  playMenuSound(form, "notavailable");
}

// Closes the gap a removed entry leaves in a side's list of `count` entries.
template <class T, int N>
void closeGap(Array1<T, N>& items, int place, int count) {
  for (int k = place; k < count; ++k) items[k] = items[k + 1];
  items[count] = T{};
}

bool roomOnSide(const TForm1& form, int side) {
  return form.FleetTotal < kMaxFleetTotal && form.SideCount[side] < kMaxSideCount;
}

// Pays for a player ship; false when the budget does not reach.
bool payForShip(TForm1& form, int cost) {
  if (form.Prestige < cost) {
    refuse(form, {std::string(kNotEnoughPrestigeToAdd), "Required prestige : " + std::to_string(cost)});
    return false;
  }
  form.Prestige -= cost;
  form.PlayerFleetCost += cost;
  return true;
}

// Gives back what a player ship cost, but never more than the fleet was
// paid for: a loaded battle may hold ships worth more than it charged.
void refundShip(TForm1& form, int cost) {
  const int refund = std::clamp(cost, 0, std::max(form.PlayerFleetCost, 0));
  form.Prestige += refund;
  form.PlayerFleetCost -= refund;
}

void appendShip(TForm1& form, int side, int code) {
  const int place = ++form.SideCount[side];
  if (side == 1) {
    form.SideOneClass[place] = code;
    form.SideOneTarget[place] = 0;
  } else {
    form.SideTwoClass[place] = code;
  }
  ++form.FleetTotal;
  if (isStarbaseEntry(code)) form.ScenarioHasStation = 1;
}

// A loaded battle's briefing no longer describes the map once it changes.
void forgetLoadedBattle(TForm1& form) {
  if (form.ScenarioName.empty()) return;
  form.ScenarioName.clear();
  showInfoLines(form, {});
}

// Targets past the removed enemy ship move up with their ships; a target on
// the removed ship itself is left as it was (it now names the next one).
void renumberTargetsAfter(TForm1& form, int removedPlace) {
  for (int place = 1; place <= form.SideCount[1]; ++place)
    if (form.SideOneTarget[place] > removedPlace) --form.SideOneTarget[place];
}

}  // namespace

void addSelectedShip(TForm1& form, int side) {
  const int code = form.SelectedShip;
  if (!groupOf(code)) return;
  if (!roomOnSide(form, side)) {
    playMenuSound(form, "notavailable");
    return;
  }
  if (form.ScenarioHasStation && isStarbaseEntry(code)) {
    refuse(form, {std::string(kNoMoreStarbases)});
    return;
  }
  const int cost = nactiprestige(form.files, code);
  if (side == 1) {
    if (!payForShip(form, cost)) return;
  } else {
    form.EnemyRating += cost;  // the enemy's ships cost no budget
  }
  appendShip(form, side, code);
  playMenuSound(form, "beep");
  forgetLoadedBattle(form);
}

void removeShip(TForm1& form, FleetPlace ship) {
  const int code = shipClassAt(form, ship);
  const int cost = nactiprestige(form.files, code);
  const int count = form.SideCount[ship.side];
  if (ship.side == 1) {
    refundShip(form, cost);
    closeGap(form.SideOneClass, ship.place, count);
    closeGap(form.SideOneTarget, ship.place, count);
  } else {
    form.EnemyRating = std::max(form.EnemyRating - cost, 0);
    closeGap(form.SideTwoClass, ship.place, count);
  }
  --form.SideCount[ship.side];
  --form.FleetTotal;
  if (ship.side == 2) renumberTargetsAfter(form, ship.place);
  if (isStarbaseEntry(code)) form.ScenarioHasStation = 0;
  form.ScenarioName.clear();
  playMenuSound(form, "beep");
  settleFleetSetup(form);
}

void pickTargetingShip(TForm1& form, int place) {
  form.TargetingShip = place;
  form.SideOneTarget[place] = 0;
  playMenuSound(form, "beep");
}

void targetEnemyShip(TForm1& form, int place) {
  if (form.TargetingShip == 0) return;
  form.SideOneTarget[form.TargetingShip] = byte(place);
  form.TargetingShip = 0;
  playMenuSound(form, "beep");
}

void autotarget(TForm1& form) {
  if (form.SideCount[2] < 1) return;
  playMenuSound(form, "confirm");
  assignTargetsAutomatically(form);
}

void settleFleetSetup(TForm1& form) {
  if (form.FleetTotal == 0) {
    form.ScenarioHasStation = 0;
    form.SetupMode = 1;
  }
  if (form.SetupMode != 2 || form.TargetingShip > form.SideCount[1]) form.TargetingShip = 0;
}

}  // namespace vx
