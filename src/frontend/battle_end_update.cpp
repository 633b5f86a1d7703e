// The profile after a battle: ship 1's counters go into the statistics, and a
// quarter of the battle's award into the budget and the lasting prestige.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "frontend/profile_files.h"
#include "frontend/profile_problem.h"
#include "frontend/profile_store.h"
#include "state/check_value.h"
#include "state/rounding.h"

namespace vx {

namespace {

int saturatingAdd(int a, int b) {
  const std::int64_t sum = std::int64_t(a) + b;
  return int(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// One effectivity measure of the battle: its attempts and its percentage.
struct Measure {
  int attempts;
  int percentage;
};

int ratio(int part, int whole) { return roundToInt(100.0 * part / whole); }

// Evasive, torpedo, pulse and shield effectivity, in the order of the file.
std::vector<Measure> battleMeasures(const Tlod& ship) {
  const auto measure = [](int attempts, auto percentage) {
    return Measure{attempts, attempts != 0 ? percentage() : 0};
  };
  const bool armourHeld = percentOf(ship.armour, ship.armourPct) > 98;
  return {
      measure(ship.attacksOnPlayer, [&] { return 100 - ratio(ship.hitsOnPlayer, ship.attacksOnPlayer); }),
      measure(ship.torpedoesFiredByPlayer, [&] { return ratio(ship.torpedoHitsByPlayer, ship.torpedoesFiredByPlayer); }),
      measure(ship.pulseShotsByPlayer, [&] { return ratio(ship.pulseHitsByPlayer, ship.pulseShotsByPlayer); }),
      measure(ship.shieldsAtStart,
              [&] { return armourHeld ? 100 : 100 - ratio(ship.shieldsAtEnd, ship.shieldsAtStart); }),
  };
}

// Steps 1 and 2: the thirteen totals with this battle added.
void updateStatistics(TForm1& form) {
  const std::string& user = form.UserEdit.text;
  form.StatTotals.fill(0);
  const std::vector<int> read = readProfileValues(form, user, ProfileFile::Stats);
  std::ranges::copy(read, form.StatTotals.begin());
  std::vector<int> totals = read;
  const Tlod& ship = form.Ships[1];
  const int outcomes[] = {ship.missionCompleted, ship.missionFailed, ship.missionNotCompleted,
                          ship.enemiesDestroyed, ship.alliesLost};
  for (int i = 0; i < 5; ++i) totals[std::size_t(8 + i)] = saturatingAdd(totals[std::size_t(8 + i)], outcomes[i]);
  const std::vector<Measure> measures = battleMeasures(ship);
  for (std::size_t m = 0; m < measures.size(); ++m) {
    if (measures[m].attempts == 0) continue;
    totals[2 * m] = saturatingAdd(totals[2 * m], measures[m].percentage);
    totals[2 * m + 1] = saturatingAdd(totals[2 * m + 1], 1);
  }
  writeProfileValues(form, user, ProfileFile::Stats, totals);
}

// Step 3: a quarter of the award, rounded, to the budget and to the lasting prestige.
void awardPrestige(TForm1& form) {
  const std::string& user = form.UserEdit.text;
  const int quarter = roundToInt(form.BattleAward / 4.0);
  form.Prestige = saturatingAdd(form.Prestige, quarter);
  const std::vector<int> budget = {form.Prestige, checkValue(form.Prestige), form.EnemyRating,
                                   checkValue(form.EnemyRating)};
  writeProfileValues(form, user, ProfileFile::Budget, budget);
  const std::vector<int> prestige = readProfileValues(form, user, ProfileFile::Prestige);
  form.PrestigeCheck = prestige[1];
  form.Prestige = saturatingAdd(validated(prestige[0], prestige[1]), quarter);
  form.StandingPrestige = form.Prestige;
  const std::vector<int> standing = {form.Prestige, checkValue(form.Prestige), 0, 0};
  writeProfileValues(form, user, ProfileFile::Prestige, standing);
}

bool battleEnded(const TForm1& form) {
  return form.SideTwoDestroyed || form.SideOneDestroyed || form.EnemyEscaped || form.PlayerEscaped;
}

}  // namespace

void battleEndUpdate(TForm1& form) {
  guardProfileStep(form, [&] { updateStatistics(form); });
  if (battleEnded(form)) guardProfileStep(form, [&] { awardPrestige(form); });
}

}  // namespace vx
