#include "sim/outcome.h"

#include <array>

namespace vx::sim {

std::optional<Outcome> decidedOutcome(const TForm1& form) {
  // A destroyed fleet decides the battle even if a ship of it got away first.
  if (form.SideOneDestroyed && form.SideTwoDestroyed) return Outcome::BothDestroyed;
  if (form.SideTwoDestroyed) return Outcome::SideOneWins;
  if (form.SideOneDestroyed) return Outcome::SideTwoWins;
  if (form.PlayerEscaped) return Outcome::PlayerEscaped;
  if (form.EnemyEscaped) return Outcome::EnemyEscaped;
  return std::nullopt;
}

std::string_view outcomeName(Outcome outcome) {
  constexpr std::array<std::string_view, 6> kNames = {"side 1 wins",    "side 2 wins",   "both destroyed",
                                                      "player escaped", "enemy escaped", "unfinished"};
  return kNames[std::size_t(outcome)];
}

bool isEscape(Outcome outcome) { return outcome == Outcome::PlayerEscaped || outcome == Outcome::EnemyEscaped; }

}  // namespace vx::sim
