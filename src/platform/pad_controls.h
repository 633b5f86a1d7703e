#pragma once
// The gamepad as the key map sees it: SDL's standard controller layout, its
// buttons and the halves of its sticks and triggers as on/off controls.
#include <optional>
#include <string_view>

namespace vx {

enum class PadControl : unsigned char {
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight,
  LeftXMinus, LeftXPlus, LeftYMinus, LeftYPlus, RightXMinus, RightXPlus, RightYMinus, RightYPlus,
  LeftTrigger, RightTrigger,
  Count
};

// In SDL's order of SDL_GameControllerAxis.
enum class PadAxis : unsigned char { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// SDL's names ("a", "dpup", "lefttrigger"), a stick half with its sign
// ("leftx-", "lefty+"); lookup ignores letter case.
std::string_view padControlName(PadControl control);
std::optional<PadControl> padControlByName(std::string_view name);

// The button controls, in SDL's order of SDL_GameControllerButton (a .. dpright).
inline constexpr int kPadButtonCount = int(PadControl::DpadRight) + 1;

// How far (of 32767) a stick or trigger goes before it counts as pressed.
inline constexpr int kPadAxisThreshold = 16000;

// The controls an axis drives: a stick its minus and plus half, a trigger
// itself twice.
struct AxisControls {
  PadControl minus, plus;
};
AxisControls axisControls(PadAxis axis);

}  // namespace vx
