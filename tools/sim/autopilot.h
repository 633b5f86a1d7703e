#pragma once
// Ship 1's autopilot. It flies, fights and retreats with the player's keys
// only, so every order goes through the same command step a person uses.
#include <bitset>
#include <cstddef>

#include "platform/input.h"
#include "state/form.h"

namespace vx::sim {

using KeySet = std::bitset<std::size_t(Key::Count)>;

inline bool holds(const KeySet& keys, Key key) { return keys.test(std::size_t(key)); }

// The keys to hold during the coming tick, given those held during the last.
// Keys that give one order per press (shield reinforcement, emergency warp)
// are let go for a tick after each press, so the next press counts again.
KeySet chooseKeys(const TForm1& form, const KeySet& heldLastTick);

class Autopilot {
 public:
  // Sets the coming tick's keys on form.Input; call before every tick.
  void pressKeys(TForm1& form);

 private:
  KeySet held_;
};

}  // namespace vx::sim
