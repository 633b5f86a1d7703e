#pragma once
// How a battle ended, read from the end flags the tick and the captains set.
#include <optional>
#include <string_view>

#include "state/form.h"

namespace vx::sim {

enum class Outcome {
  SideOneWins,     // side 2 destroyed
  SideTwoWins,     // side 1 destroyed
  BothDestroyed,   // the last ships of both sides went in the same tick
  PlayerEscaped,   // ship 1 left the battle
  EnemyEscaped,    // an enemy left the battle
  Unfinished,      // the tick limit came first
};

// The outcome once the battle is decided; nothing while it goes on.
std::optional<Outcome> decidedOutcome(const TForm1& form);

// "side 1 wins", "unfinished"...
std::string_view outcomeName(Outcome outcome);

bool isEscape(Outcome outcome);

// The outcome a name stands for; nothing for a name no outcome has.
std::optional<Outcome> outcomeNamed(std::string_view name);

// Which side a decided battle went to: 1, 2, or 0 for neither. A side whose
// ship left the battle gave the field to the other.
int winningSide(Outcome outcome);

}  // namespace vx::sim
