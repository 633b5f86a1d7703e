/*
 * Turns the view keys into display, map-scale, panel and scroll changes. Tables pair each key,
 * reached through a member pointer into CommandKeys, with the values it sets. Only the panel
 * toggles use repeat counters, while display and zoom entries act whenever held and skip a size or
 * scale already set.
 */
#include "ships/commands_view.h"

#include "ships/commands_key_repeat.h"
#include "view/display_mode.h"
#include "view/map_view.h"

namespace vx {

namespace {

struct DisplaySwitch {
  bool CommandKeys::*key;
  int fromWidth, width, height;
};
constexpr DisplaySwitch kDisplaySwitches[] = {
    {&CommandKeys::smallDisplay, 1024, 800, 600},
    {&CommandKeys::largeDisplay, 800, 1024, 768},
};

struct ZoomKey {
  bool CommandKeys::*key;
  int scale;
};
constexpr ZoomKey kZoomKeys[] = {
    {&CommandKeys::zoom1, 1}, {&CommandKeys::zoom2, 2}, {&CommandKeys::zoom4, 4}};

// Map scroll per held arrow (shield arc numbering: 1 Up, 2 Right, 3 Left,
// 4 Down); a held diagonal pair scrolls a little further.
struct Scroll {
  int arrow, withArrow;
  int dx, dy;
};
constexpr Scroll kScrolls[] = {
    {1, 1, 0, 10},  {2, 2, -10, 0}, {3, 3, 10, 0},  {4, 4, 0, -10},
    {1, 2, -7, 7},  {1, 3, 7, 7},   {4, 2, -7, -7}, {4, 3, 7, -7},
};

void switchDisplay(TForm1& form, int width, int height) {
  fullscreen(form, width, height, 0);
  form.Ships[1].x = form.CentreX;
  form.Ships[1].y = form.CentreY;
  generujhvezdy(form);
}

}  // namespace

void viewCommands(TForm1& form, const CommandKeys& keys) {
  for (const DisplaySwitch& change : kDisplaySwitches) {
    // Each switch acts only from the other size: smallDisplay does nothing unless ScreenWidth is
    // 1024.
    if (keys.*change.key && form.ScreenWidth == change.fromWidth) switchDisplay(form, change.width, change.height);
  }
  for (const ZoomKey& zoom : kZoomKeys) {
    if (!(keys.*zoom.key) || form.MapScale == zoom.scale) continue;
    zmenmeritko(form, zoom.scale, 0);
    form.ZoomLevel = byte(zoom.scale);
  }
  if (keyReady(keys.hudMode, form.HudKeyDelay)) {
    // Cycles 1, 2, 3 and back again, since mode 3 gives 3 % 3 + 1 = 1.
    form.HudMode = byte(form.HudMode % 3 + 1);
    form.HudKeyDelay = kToggleDelay;
  }
  if (keyReady(keys.fleetList, form.Delays.fleetList)) {
    form.FleetListShown = !form.FleetListShown;
    form.Delays.fleetList = kToggleDelay;
  }
}

void scrollWhileDestroyed(TForm1& form, const CommandKeys& keys) {
  if (form.Ships[1].hull > 0 || form.Paused) return;
  for (const Scroll& scroll : kScrolls) {
    // Single arrows match their {n, n} entries, so Up with Right runs three entries, (0, 10),
    // (-10, 0) and (-7, 7), scrolling (-17, 17) in all.
    if (keys.arrow[scroll.arrow] && keys.arrow[scroll.withArrow]) prepoctiobjekty(form, scroll.dx, scroll.dy);
  }
}

}  // namespace vx
