#include "ships/commands_keys.h"

namespace vx {

namespace {

// Buttons by the number the form binds them under (see InputState).
struct ButtonBinding {
  int button;
  bool CommandKeys::*command;
};
constexpr ButtonBinding kButtons[] = {
    {1, &CommandKeys::fullStop},        // numeric pad 5
    {2, &CommandKeys::fireSingle},      // X
    {3, &CommandKeys::fireSalvo},       // C
    {4, &CommandKeys::fireBeams},       // Space
    {5, &CommandKeys::tractor},         // H
    {6, &CommandKeys::hardTurnLeft},    // numeric pad 7
    {7, &CommandKeys::hardTurnRight},   // numeric pad 9
    {8, &CommandKeys::warheads},        // Shift
    {9, &CommandKeys::torpedoMode},     // S
    {10, &CommandKeys::pulseMode},      // A
    {11, &CommandKeys::nearestEnemy},   // N
    {13, &CommandKeys::nextSubsystem},  // U
    {15, &CommandKeys::pursuit},        // numeric pad 1
    {16, &CommandKeys::warp},           // numeric pad 0
    {22, &CommandKeys::cloak},          // Tab
    {23, &CommandKeys::nextTarget},     // T
    {26, &CommandKeys::pause},          // Esc
    {27, &CommandKeys::firePulse},      // V
    {28, &CommandKeys::zoom4},          // F7
    {29, &CommandKeys::zoom2},          // F6
    {30, &CommandKeys::zoom1},          // F5
    {31, &CommandKeys::smallDisplay},   // F1
    {32, &CommandKeys::largeDisplay},   // F2
};

// The arrow buttons 18..21 (Up, Right, Left, Down) are shield arcs 1..4.
constexpr int kFirstArrowButton = 18;

// The helm keys are the form's bound directions.
struct DirectionBinding {
  bool (InputState::*direction)() const;
  bool CommandKeys::*command;
};
constexpr DirectionBinding kDirections[] = {
    {&InputState::up, &CommandKeys::speedUp},     {&InputState::down, &CommandKeys::slowDown},
    {&InputState::left, &CommandKeys::turnLeft},  {&InputState::right, &CommandKeys::turnRight},
};

// Keys read raw, outside the form's bindings.
struct RawBinding {
  Key key;
  bool CommandKeys::*command;
};
constexpr RawBinding kRawKeys[] = {
    {Key::Ctrl, &CommandKeys::hudMode},        {Key::Alt, &CommandKeys::fleetList},
    {Key::Insert, &CommandKeys::weaponsUp},    {Key::Delete, &CommandKeys::weaponsDown},
    {Key::Home, &CommandKeys::shieldsUp},      {Key::End, &CommandKeys::shieldsDown},
    {Key::PageUp, &CommandKeys::enginesUp},    {Key::PageDown, &CommandKeys::enginesDown},
};

// Digit keys, read raw; 0 stands for ship 10.
struct DigitTarget {
  Key key;
  int ship;
};
constexpr DigitTarget kDigitTargets[] = {
    {Key::D2, 2}, {Key::D3, 3}, {Key::D4, 4}, {Key::D5, 5},  {Key::D6, 6},
    {Key::D7, 7}, {Key::D8, 8}, {Key::D9, 9}, {Key::D0, 10},
};

}  // namespace

CommandKeys readCommandKeys(const InputState& input) {
  CommandKeys keys;
  for (const ButtonBinding& binding : kButtons) keys.*binding.command = input.button(binding.button);
  for (int arc = 1; arc <= 4; ++arc) keys.arrow[arc] = input.button(kFirstArrowButton + arc - 1);
  for (const DirectionBinding& binding : kDirections) keys.*binding.command = (input.*binding.direction)();
  for (const RawBinding& binding : kRawKeys) keys.*binding.command = input.key(binding.key);
  for (const DigitTarget& digit : kDigitTargets) keys.targetShip[digit.ship] = input.key(digit.key);
  return keys;
}

}  // namespace vx
