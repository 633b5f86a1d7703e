/*
 * Maps each PadControl to SDL's controller name and each axis to the controls its halves drive.
 * Both tables are indexed by enum value, so their rows must follow the enums' order.
 */
#include "platform/pad_controls.h"

#include <algorithm>
#include <array>

#include "platform/ascii.h"

namespace vx {

namespace {

// Indexed by PadControl.
constexpr std::array<std::string_view, std::size_t(PadControl::Count)> kPadNames = {
    "a",      "b",      "x",      "y",      "back",   "guide",  "start",  "leftstick", "rightstick",
    "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright",
    "leftx-", "leftx+", "lefty-", "lefty+", "rightx-", "rightx+", "righty-", "righty+",
    "lefttrigger", "righttrigger",
};
static_assert(std::ranges::none_of(kPadNames, &std::string_view::empty), "every control has a name");

// Indexed by PadAxis.
constexpr std::array<AxisControls, std::size_t(PadAxis::Count)> kAxisControls = {{
    {PadControl::LeftXMinus, PadControl::LeftXPlus},
    {PadControl::LeftYMinus, PadControl::LeftYPlus},
    {PadControl::RightXMinus, PadControl::RightXPlus},
    {PadControl::RightYMinus, PadControl::RightYPlus},
    {PadControl::LeftTrigger, PadControl::LeftTrigger},
    {PadControl::RightTrigger, PadControl::RightTrigger},
}};

}  // namespace

std::string_view padControlName(PadControl control) {
  return control < PadControl::Count ? kPadNames[std::size_t(control)] : std::string_view{};
}

// Linear and case-insensitive: 'DPUP' gives DpadUp.
std::optional<PadControl> padControlByName(std::string_view name) {
  for (std::size_t i = 0; i < kPadNames.size(); ++i)
    if (equalsIgnoringCase(kPadNames[i], name)) return PadControl(i);
  return std::nullopt;
}

// Indexes the table directly, so axis must be below PadAxis::Count. A trigger gives LeftTrigger or
// RightTrigger as both halves, so either sign reads as that one control.
AxisControls axisControls(PadAxis axis) { return kAxisControls[std::size_t(axis)]; }

}  // namespace vx
