// The long rules of the console: under the faction tabs, above and below the
// ship strip, and above the bottom row (broken where the prestige is written).
#include <array>
#include <cmath>
#include <cstdint>

#include "assetgen/menu_console.h"

namespace vx::assetgen::console {

namespace {

namespace palette = art::palette;
using art::Box;

struct Rail {
  Box box;
  art::CornerCuts cuts;
};

constexpr double kRailHeight = 7;
constexpr double kScreenRight = menu::kScreenWidth;
// The bottom rule leaves a gap for the prestige line written across it.
constexpr double kPrestigeGapLeft = menu::kPrestigeText.x - 12;
constexpr double kPrestigeGapRight = menu::kPrestigeText.x + 186;
constexpr double kStripTop = menu::kTopLine2.y + 1, kStripBottom = menu::kTopLine3.y + 2;

constexpr std::array<Rail, 5> kRailPlates = {{
    // Under the tabs, tucked below the title block's corner.
    {{double(menu::kTopLine.x), double(menu::kTopLine.y), kScreenRight - menu::kTopLine.x, kRailHeight},
     {.bottomLeft = 5}},
    // Above and below the ship strip, running out of the fleet yard panel.
    {{kColumnRight, kStripTop, kScreenRight - kColumnRight, kRailHeight}, {}},
    {{kColumnRight, kStripBottom, kScreenRight - kColumnRight, kRailHeight}, {}},
    {{double(menu::kBottomLine.x), double(menu::kBottomLine.y), kPrestigeGapLeft - menu::kBottomLine.x,
      kRailHeight - 1},
     {.bottomRight = 5}},
    {{kPrestigeGapRight, double(menu::kBottomLine.y), kScreenRight - kPrestigeGapRight, kRailHeight - 1},
     {.bottomLeft = 5}},
}};

void paintMetal(cairo_t* cr) {
  std::uint32_t seed = 201;
  for (const auto& rail : kRailPlates) art::paintPlate(cr, rail.box, rail.cuts, kFrameMetal, seed++);
}

void paintLights(cairo_t* cr) {
  for (const auto& rail : kRailPlates) {
    const double middle = rail.box.y + std::floor(rail.box.h / 2);
    hairline(cr, rail.box.x + 6, middle, rail.box.right() - 14, middle, palette::kAccentCyan, 0.55);
    // An amber end light where each rail stops.
    art::setSource(cr, palette::kAccentAmber, 0.9);
    cairo_rectangle(cr, rail.box.right() - 11, middle - 0.5, 8, 2);
    cairo_fill(cr);
  }
  // Ticks between the faction tabs.
  const Box& tabRail = kRailPlates[0].box;
  art::setSource(cr, palette::kAccentAmber, 0.8);
  for (int i = 0; i <= menu::kFactionTabCount; ++i) {
    const double x = menu::kFactionTabs.x + i * menu::kFactionTabPitch;
    cairo_rectangle(cr, x - 1, tabRail.y + 1, 2, tabRail.h - 2);
  }
  cairo_fill(cr);
}

}  // namespace

const Section kRails{paintMetal, paintLights, [](cairo_t*) {}};

}  // namespace vx::assetgen::console
