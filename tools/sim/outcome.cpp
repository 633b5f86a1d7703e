/*
 * Turns the form's end flags into an Outcome and converts outcomes to and from the names that
 * result files carry. Destruction flags are tested before escape flags, so a fleet lost in the
 * same tick as an escape counts as destroyed.
 */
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

namespace {

// Kept in the enum's declaration order: outcomeName indexes by the enum value, and outcomeNamed
// turns a position back into the enum.
constexpr std::array<std::string_view, 6> kNames = {"side 1 wins",    "side 2 wins",   "both destroyed",
                                                    "player escaped", "enemy escaped", "unfinished"};

}  // namespace

std::string_view outcomeName(Outcome outcome) { return kNames[std::size_t(outcome)]; }

std::optional<Outcome> outcomeNamed(std::string_view name) {
  for (std::size_t k = 0; k < kNames.size(); ++k)
    if (kNames[k] == name) return Outcome(k);
  return std::nullopt;
}

// An escape gives the field to the side that stayed, so EnemyEscaped counts for side 1.
// BothDestroyed and Unfinished fall to 0.
int winningSide(Outcome outcome) {
  switch (outcome) {
    case Outcome::SideOneWins:
    case Outcome::EnemyEscaped:
      return 1;
    case Outcome::SideTwoWins:
    case Outcome::PlayerEscaped:
      return 2;
    default:
      return 0;
  }
}

bool isEscape(Outcome outcome) { return outcome == Outcome::PlayerEscaped || outcome == Outcome::EnemyEscaped; }

}  // namespace vx::sim
