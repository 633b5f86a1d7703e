#pragma once
// Conditions the player's commands share, and the few helpers they all use.
#include <string_view>

#include "state/form.h"

namespace vx {

// Hull left as a whole percentage, rounded as the game rounds.
int hullPercent(const Tlod& ship);

// Ship 1 takes weapon, helm, power, shield, cloak and tractor orders: more
// than 10 % hull left and the game running.
bool isAble(const TForm1& form);

bool sideInStasis(const TForm1& form, int side);

// Ship 1 is not held by temporal stasis; a Tessel is never held by its own field.
bool isFree(const TForm1& form);

// The ship answers the helm: not at or entering warp, engines not destroyed.
bool answersHelm(const Tlod& ship);

// Starbases and installations cannot move.
bool isStation(const Tlod& ship);

// Ship 1's target, or nullptr when it names no ship of the battle.
Tlod* targetOf(TForm1& form);

void playSound(TForm1& form, std::string_view name);

}  // namespace vx
