#pragma once
// Which key gives which battle command: the one place that binds them.
#include "platform/input.h"
#include "state/indexed_array.h"

namespace vx {

// The command keys as held this tick.
struct CommandKeys {
  bool smallDisplay = false, largeDisplay = false;  // F1, F2
  bool zoom1 = false, zoom2 = false, zoom4 = false;  // F5, F6, F7
  bool hudMode = false, fleetList = false;           // Ctrl, Alt
  Array1<bool, 10> targetShip{};  // digit keys 2..9 and 0 (ship 10); [1] is never set
  Array1<bool, 4> arrow{};        // Up, Right, Left, Down: shield arcs 1..4
  bool warp = false, pursuit = false;                // numeric pad 0, 1
  bool nextSubsystem = false, nextTarget = false, nearestEnemy = false;
  bool fireSingle = false, fireSalvo = false, firePulse = false, fireBeams = false;
  bool tractor = false, warheads = false, torpedoMode = false, pulseMode = false;
  bool turnLeft = false, turnRight = false;          // numeric pad 4, 6
  bool speedUp = false, slowDown = false, fullStop = false;  // numeric pad 8, 2, 5
  bool hardTurnLeft = false, hardTurnRight = false;  // numeric pad 7, 9
  bool weaponsUp = false, weaponsDown = false;       // Insert, Delete
  bool shieldsUp = false, shieldsDown = false;       // Home, End
  bool enginesUp = false, enginesDown = false;       // Page Up, Page Down
  bool cloak = false;                                // Tab
  bool pause = false;                                // Esc
};

CommandKeys readCommandKeys(const InputState& input);

}  // namespace vx
