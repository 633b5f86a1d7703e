#include "assets/builtin_panel.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "assets/asset_tables.h"
#include "assets/builtin_panel_pictures.h"

namespace vx {

namespace {

using art::UiColour;
using art::uiRgb;
using builtin::Corner;

struct NamedColour {
  const char* name;
  UiColour colour;
};

// One unit of each power column, left to right on the panel; free power is
// drawn over the energy store's column.
constexpr std::array<NamedColour, 5> kPowerBars = {{
    {"wbar", uiRgb(255, 96, 36)},     // weapons
    {"sbar", uiRgb(60, 140, 255)},    // shields
    {"ebar", uiRgb(70, 230, 90)},     // engines
    {"bbar", uiRgb(255, 190, 40)},    // energy store
    {"bbbar", uiRgb(200, 160, 255)},  // free power
}};

struct SizedName {
  const char* name;
  int width, height;
};

// Side ticks of the target brackets: large, medium, small.
constexpr UiColour kTickColour = uiRgb(225, 232, 240);
constexpr std::array<SizedName, 3> kTargetTicks = {
    {{"targetrectangle", 12, 5}, {"targetrectangle2", 6, 2}, {"targetrectangle3", 3, 1}}};

// Corner brackets: the size suffix and the size, then the corner order.
constexpr std::array<SizedName, 3> kCornerSizes = {{{"", 32, 10}, {"2", 16, 4}, {"3", 8, 2}}};
struct NamedCorner {
  const char* name;
  Corner corner;
};
constexpr std::array<NamedCorner, 4> kCorners = {{
    {"RT", Corner::RightTop},
    {"LT", Corner::LeftTop},
    {"LB", Corner::LeftBottom},
    {"RB", Corner::RightBottom},
}};

constexpr UiColour kEnemyColour = uiRgb(255, 64, 40);
constexpr UiColour kAllyColour = uiRgb(60, 190, 255);

// Two logos and the raster, bars, ticks, two pointers, enemy and allied
// corners, the caption.
constexpr std::size_t kItemCount =
    3 + kPowerBars.size() + kTargetTicks.size() + 2 + 2 * kCornerSizes.size() * kCorners.size() + 1;
static_assert(kItemCount == assets::kFirstLoadedPanelItem, "the loaded panel pictures follow these");

enum class Key { None, Black, White };

void add(std::vector<PictureItem>& panel, std::string name, art::ArtImage image, Key key) {
  PictureItem& item = panel.emplace_back();
  item.name = std::move(name);
  item.transparent = key != Key::None;
  item.transparentColor = key == Key::White ? colors::white : colors::black;
  item.picture = image.toBitmap(item.transparentColor);
}

void addCorners(std::vector<PictureItem>& panel, const std::string& prefix, UiColour colour) {
  for (const SizedName& size : kCornerSizes)
    for (const NamedCorner& corner : kCorners)
      add(panel, prefix + corner.name + size.name,
          builtin::drawCorner(size.width, size.height, corner.corner, colour), Key::Black);
}

std::vector<PictureItem> drawPanelItems() {
  std::vector<PictureItem> panel;
  add(panel, "vxgt2", builtin::drawTitleLogo(), Key::None);
  add(panel, "myval", builtin::drawStudioLogo(), Key::None);
  add(panel, "rastr", builtin::drawRaster(), Key::White);
  for (const NamedColour& bar : kPowerBars)
    add(panel, bar.name, builtin::drawLitSegment(kPowerBarWidth, kPowerBarHeight, bar.colour), Key::None);
  for (const SizedName& tick : kTargetTicks)
    add(panel, tick.name, builtin::drawLitSegment(tick.width, tick.height, kTickColour), Key::None);
  add(panel, "Pointer", builtin::drawPointer(kEnemyColour), Key::Black);
  addCorners(panel, "Etarget", kEnemyColour);
  addCorners(panel, "BEtarget", kAllyColour);
  add(panel, "Pointer2", builtin::drawPointer(kAllyColour), Key::Black);
  add(panel, "LOADING", builtin::drawLoadingCaption(), Key::Black);
  return panel;
}

}  // namespace

void addBuiltInPanelItems(ImageList& panel, OnceCache<std::vector<PictureItem>>& drawn) {
  for (const PictureItem& item : drawn.get(panel.name(), drawPanelItems)) panel.add() = item;
}

}  // namespace vx
