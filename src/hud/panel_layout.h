#pragma once
// Geometry of the bottom panel pictures and of what the game draws on them.
// The asset generator paints the panel from these numbers and writes them to
// panel.txt, which the battle reads back, so picture and readouts agree.
namespace vx::panel {

// "general" (the panel) and the two wings "leftbar" / "rightbar": together
// exactly 1024 pixels wide.
constexpr int kPanelWidth = 704;
constexpr int kPanelHeight = 160;
constexpr int kWingWidth = (1024 - kPanelWidth) / 2;
constexpr int kWingHeight = kPanelHeight;
static_assert(kPanelWidth + 2 * kWingWidth == 1024);

// Offsets from the panel's top-left corner.
constexpr int kScopeX = 80, kScopeY = 88, kScopeRadius = 60;   // sensor scope
constexpr int kWireframeX = 165, kWireframeY = 32;              // player's wireframe
constexpr int kWireframeWidth = 240, kWireframeHeight = 118;
constexpr int kArmourTextX = 412, kArmourTextY = 44;            // armour percentage
constexpr int kHullTextX = 412, kHullTextY = 92;                // hull percentage
constexpr int kNavigationX = 628, kNavigationY = 92;            // navigation readout anchor
// Power columns: bars stacked upwards, unit v at y 130 - 7v.
constexpr int kPowerColumnX[4] = {463, 495, 527, 559};
constexpr int kPowerBarTop = 130, kPowerBarPitch = 7;

// The eight numbers of panel.txt, in file order, with their label lines.
struct LayoutEntry {
  const char* label;
  int value;
};
constexpr LayoutEntry kLayoutFile[8] = {
    {"Sensor scope centre x", kScopeX},     {"Sensor scope centre y", kScopeY},
    {"Armour percentage x", kArmourTextX},  {"Armour percentage y", kArmourTextY},
    {"Hull percentage x", kHullTextX},      {"Hull percentage y", kHullTextY},
    {"Navigation readout x", kNavigationX}, {"Navigation readout y", kNavigationY},
};

}  // namespace vx::panel
