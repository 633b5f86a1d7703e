#pragma once
// Small pieces of battle state kept by the main form for the player's
// commands, the status panel and the report log.
#include <cstdint>

namespace vx {

// Repeat-delay counters of the command keys (ticks until the key acts again).
// While a key is held its counter counts down; releasing it clears it.
struct KeyDelays {
  int fleetList = 0;    // Alt
  int warp = 0;         // numeric pad 0
  int pursuit = 0;      // numeric pad 1
  int subsystem = 0;    // U
  int nextTarget = 0;   // T
  int nearestEnemy = 0; // N
  int beams = 0;        // Space
  int tractor = 0;      // H
  int warheads = 0;     // Shift
  int torpedoMode = 0;  // S
  int pulseMode = 0;    // A
  int shieldBoost = 0;  // the four arrows share one counter
  int weaponsUp = 0, weaponsDown = 0;   // Insert, Delete
  int shieldsUp = 0, shieldsDown = 0;   // Home, End
  int enginesUp = 0, enginesDown = 0;   // Page Up, Page Down
  int pause = 0;                        // Esc: once per press
  int editTab = 0, editBackspace = 0;   // the front end's text fields
};

// Helm keys that acted this tick; the status panel flashes them and clears them.
struct HelmFlashes {
  std::uint8_t turnLeft = 0, turnRight = 0;
  std::uint8_t speedUp = 0, slowDown = 0;
  std::uint8_t hardTurnLeft = 0, hardTurnRight = 0;  // high energy turns
};

// Reports given once until their condition clears.
struct ReportLatches {
  std::uint8_t exhaustedReported = 0;
  std::uint8_t theirArmourHalf = 0, theirHullDamaged = 0, theirHullSevere = 0, theirHullBreached = 0;
  std::uint8_t targetDestroyed = 0;
  std::uint8_t ourArmourHalf = 0, ourHullDamaged = 0, ourHullSevere = 0, ourHullBreached = 0;
};

}  // namespace vx
