#pragma once
// The menu console's own colours, on top of the shared interface palette:
// dark-blue plates, the lit (mouse-over) plates and the two fleet colours.
#include "art/ui_colour.h"

namespace vx::art::menu_palette {

// Frame metal: gunmetal with a cold blue cast, darker than the panel's.
constexpr UiColour kFrameTop = uiRgb(58, 68, 84);
constexpr UiColour kFrameBottom = uiRgb(22, 27, 38);
constexpr UiColour kNavyTop = uiRgb(38, 56, 82);
constexpr UiColour kNavyBottom = uiRgb(14, 22, 38);
constexpr UiColour kNavyLitTop = uiRgb(46, 104, 150);
constexpr UiColour kNavyLitBottom = uiRgb(16, 48, 84);
constexpr UiColour kOutline = uiRgb(8, 12, 18);
constexpr UiColour kScreenFace = uiRgb(6, 14, 26);
constexpr UiColour kLabelLit = uiRgb(236, 250, 255);
constexpr UiColour kOwnFleet = palette::kAccentCyan;
constexpr UiColour kEnemyFleet = uiRgb(255, 112, 56);

}  // namespace vx::art::menu_palette
