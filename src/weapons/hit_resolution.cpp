#include "weapons/hit_resolution.h"

#include <array>

#include "state/rounding.h"
#include "weapons/hit_resolution_parts.h"

namespace vx {

namespace {

using PartHit = void (*)(RandomGenerator&, Tlod&);

// Subsystems 1..3 (launchers, cannons, beams) take several hits: the damage
// level plus a bonus that is larger when the shooter aims at them.
struct RepeatedHit {
  PartHit hit;
  int aimedBonus;
  int hullShotBonus;
};
constexpr std::array<RepeatedHit, 3> kRepeatedHits = {{
    {hitLauncher, 4, 2},
    {hitCannon, 4, 2},
    {hitBeamEmitter, 2, 1},
}};

// Subsystems 4..9 take one hit, by chance.
constexpr int kFirstChanceSubsystem = 4;
constexpr std::array<PartHit, 6> kChanceHits = {hitEngines, hitEnergySource, hitShieldEmitter,
                                                hitTractor, hitSensors,      hitCloak};
constexpr int kLastSubsystem = kFirstChanceSubsystem + int(kChanceHits.size()) - 1;

constexpr int kLuckyDraw = 4;             // a chance hit lands when its draw comes out 4
constexpr int kAimedOdds = 5;             // 1 in 5 when aimed at
constexpr int kUndamagedHullShotOdds = 15;  // 1 in 15 - damage level otherwise

// 0 undamaged, 10 at zero hull, more below zero.
int damageLevel(const Tlod& ship) { return roundToInt((100 - percentOf(ship.hull, ship.hullPct)) / 10); }

bool chanceLands(RandomGenerator& random, int oneIn) {
  // A wreck's hull (below -10 %) leaves odds of 1 in 4 or fewer, whose draw
  // can never come out 4: it takes no further chance hits.
  if (oneIn <= kLuckyDraw) return false;
  return random(oneIn) == kLuckyDraw;
}

void hitSubsystem(RandomGenerator& random, Tlod& ship, int subsystem, int level, bool aimed) {
  if (subsystem < kFirstChanceSubsystem) {
    const RepeatedHit& repeated = kRepeatedHits[std::size_t(subsystem - 1)];
    const int count = level + (aimed ? repeated.aimedBonus : repeated.hullShotBonus);
    for (int k = 0; k < count; ++k) repeated.hit(random, ship);
    return;
  }
  if (chanceLands(random, aimed ? kAimedOdds : kUndamagedHullShotOdds - level))
    kChanceHits[std::size_t(subsystem - kFirstChanceSubsystem)](random, ship);
}

}  // namespace

void hitResolution(TForm1& form, int shooter, int target) {
  Tlod& ship = form.Ships[target];
  const int aimedAt = form.Ships[shooter].targetSubsystem;
  const int level = damageLevel(ship);
  if (aimedAt == 0)
    hitSubsystem(form.random, ship, form.random(kLastSubsystem) + 1, level, false);  // a hull shot spreads
  else if (aimedAt <= kLastSubsystem)
    hitSubsystem(form.random, ship, aimedAt, level, true);
}

}  // namespace vx
