/*
 * Computes end-of-battle figures from the form's ships. battlePrestige sums the strength of every
 * ship with no hull left, by side. prestigeShown quarters a value for display, and effectiveness
 * turns ship 1's counters into percentages.
 */
#include "shell/battle_figures.h"

#include <algorithm>
#include <cmath>

#include "state/rounding.h"

namespace vx {

namespace {

constexpr int kMaxDigitShift = 6;
constexpr double kArmourKeptPercent = 98;  // armour this whole means the shields did their work

// None when whole is 0; otherwise part as a percentage, e.g. 3 of 8 gives 37.5 before roundToInt.
std::optional<int> share(int part, int whole) {
  if (whole == 0) return std::nullopt;
  return roundToInt(double(part) / whole * 100);
}

}  // namespace

BattlePrestige battlePrestige(const TForm1& form) {
  BattlePrestige prestige;
  for (int n = 1; n <= form.ShipCount; ++n) {
    const Tlod& ship = form.Ships[n];
    if (ship.hull > 0) continue;
    (ship.side == 2 ? prestige.gained : prestige.lost) += ship.strength;
  }
  return prestige;
}

std::optional<PrestigeShown> prestigeShown(int value) {
  const double quarter = std::abs(value / 4.0);
  if (quarter < 1) return std::nullopt;
  // Example: 4000 gives a quarter of 1000, log10 of 3, so a shift of 15 and a shown 1000; -7 gives
  // a quarter of 1.75, 0 digits, shown roundToInt(-1.75).
  const int digits = std::min(kMaxDigitShift, int(std::floor(std::log10(quarter))));
  return PrestigeShown{roundToInt(value / 4.0), 5 * digits};
}

Effectiveness effectiveness(const Tlod& ship1) {
  Effectiveness e;
  if (const auto hit = share(ship1.hitsOnPlayer, ship1.attacksOnPlayer)) e.evasive = 100 - *hit;
  e.torpedo = share(ship1.torpedoHitsByPlayer, ship1.torpedoesFiredByPlayer);
  e.pulse = share(ship1.pulseHitsByPlayer, ship1.pulseShotsByPlayer);
  // Armour kept above 98 per cent scores the shields 100 however much they lost; otherwise the
  // score is the share of shield used up.
  if (percentOf(ship1.armour, ship1.armourPct) > kArmourKeptPercent)
    e.shield = 100;
  else if (const auto left = share(ship1.shieldsAtEnd, ship1.shieldsAtStart))
    e.shield = 100 - *left;
  return e;
}

}  // namespace vx
