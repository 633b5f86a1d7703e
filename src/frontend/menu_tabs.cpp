/*
 * Handles the eight group tabs. On a left click, the tab under the pointer is found from TabWidth
 * and TabTop and opened. Opening shows that faction's info text, checks special-ship access for
 * the last tab, and selects the group's first ship. Every tick each emblem is then drawn with a
 * brightness that jumps to full for the selected group and fades toward a floor for the rest.
 */
#include "frontend/menu_tabs.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "frontend/info_panel.h"
#include "frontend/menu_sound.h"
#include "frontend/rank_table.h"
#include "state/rounding.h"

namespace vx {

namespace {

// Maps tab order to catalogue group; tabGroup looks each one up in kShipGroups.
constexpr std::array<ShipGroup, kMenuTabCount> kTabGroups = {
    ShipGroup::Concord, ShipGroup::Kharesh, ShipGroup::Velmari, ShipGroup::Torvane,
    ShipGroup::Synthex, ShipGroup::Primacy, ShipGroup::Others,  ShipGroup::Special,
};
// What the six faction tabs tell about their fleets.
constexpr std::array<std::string_view, 6> kGroupInfoFiles = {
    "\\data\\menu\\concord\\concord.txt", "\\data\\menu\\kharesh\\kharesh.txt",
    "\\data\\menu\\velmari\\velmari.txt", "\\data\\menu\\torvane\\torvane.txt",
    "\\data\\menu\\synthex\\synthex.txt", "\\data\\menu\\primacy\\primacy.txt",
};
// The index of the tab that needs special-ship access.
constexpr int kSpecialTab = 7;
// Passed to readInfoText as its limit.
constexpr int kGroupInfoLimit = 60;

constexpr int kTabLeft = 150;
constexpr int kShining = 255, kDim = 95, kFadeStep = 10;

Rect tabRect(const TForm1& form, int tab) {
  // Edges are rounded from the fractional pitch, so neighbouring tabs share an edge without gaps.
  // With TabWidth 102, tab 2 spans x 354 to 456, and each tab is TabWidth high.
  return {roundToInt(tab * double(form.TabWidth)) + kTabLeft, form.TabTop,
          roundToInt((tab + 1) * double(form.TabWidth)) + kTabLeft, form.TabTop + form.TabWidth};
}

int tabUnderPointer(const TForm1& form) {
  for (int tab = 0; tab < kMenuTabCount; ++tab) {
    const Rect r = tabRect(form, tab);
    // Right and bottom edges are exclusive, so a point on a shared edge belongs to only one tab.
    if (form.MouseX >= r.left && form.MouseX < r.right && form.MouseY >= r.top && form.MouseY < r.bottom)
      return tab;
  }
  return -1;
}

void openTab(TForm1& form, int tab) {
  // Only the first six tabs have an info file; tabs 6 and 7 show none.
  if (tab < int(kGroupInfoFiles.size())) {
    const std::string_view file = kGroupInfoFiles[std::size_t(tab)];
    showInfoText(form, [&] { return readInfoText(form.files, file, kGroupInfoLimit); });
  }
  // Without access, the selected group, ship and strip are left as they were.
  if (tab == kSpecialTab && !hasSpecialShipAccess(form.StandingPrestige)) {
    showInfoLines(form, {std::string(kOnlyAdmirals)});
    playMenuSound(form, "notavailable");
    return;
  }
  form.SelectedGroup = tab;
  form.SelectedShip = tabGroup(tab).first;
  form.StripOffset = 0;
  form.SetupMode = 1;
  playMenuSound(form, "beep");
}

void drawEmblems(TForm1& form) {
  for (int tab = 0; tab < kMenuTabCount; ++tab) {
    // EmblemBrightness is indexed from 1, so tab 0 uses slot 1.
    int& brightness = form.EmblemBrightness[tab + 1];
    // A tab that has just lost the selection fades 255, 245, ... and reaches 95 after 16 ticks,
    // then stays there.
    brightness = tab == form.SelectedGroup ? kShining : std::max(brightness - kFadeStep, kDim);
    form.ImageListZnaky[tab].drawAlpha(form.Draw.surface(), tabRect(form, tab), 0, brightness);
  }
}

}  // namespace

const ShipGroupInfo& tabGroup(int tab) {
  // Tab numbers out of range are clamped to the nearest end.
  return kShipGroups[std::size_t(kTabGroups[std::size_t(std::clamp(tab, 0, kMenuTabCount - 1))])];
}

void menuTabsTick(TForm1& form) {
  if (form.LeftClick) {
    const int tab = tabUnderPointer(form);
    if (tab >= 0) openTab(form, tab);
  }
  drawEmblems(form);
}

}  // namespace vx
