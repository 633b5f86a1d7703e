#pragma once
// The arithmetic of a battle's end: the prestige won and lost, the quarter of
// it that is shown and kept, and the player's four effectiveness figures.
#include <optional>

#include "state/form.h"

namespace vx {

struct BattlePrestige {
  int gained = 0;  // strength of the enemy ships destroyed
  int lost = 0;    // strength of our own ships destroyed, ship 1 included
  int award() const { return gained - lost; }
};

BattlePrestige battlePrestige(const TForm1& form);

// A prestige line shows a quarter of the value, rounded; none below 1.
struct PrestigeShown {
  int value;         // round(value / 4), signed
  int digitShift;    // 5 pixels per digit past the first, at most 30
};
std::optional<PrestigeShown> prestigeShown(int value);

// Per cent, or nothing when the measure had nothing to count this battle.
struct Effectiveness {
  std::optional<int> evasive, torpedo, pulse, shield;
};
Effectiveness effectiveness(const Tlod& ship1);

}  // namespace vx
