#include "hud/status_panel.h"

#include "hud/panel_sections.h"
#include "ships/power.h"

namespace vx {

namespace {

// A section either only draws or also keeps state of its own (the scope's
// ping, the helm flashes, the fleet's call alarms). With drawing switched off
// only the latter run: they skip their own drawing.
struct PanelSection {
  void (*run)(TForm1&);
  bool keepsState;
};

constexpr PanelSection kSections[] = {
    {hud::drawSensorDamage, false},  {hud::drawSensorScope, true},      {hud::drawNavigation, true},
    {hud::drawPowerColumns, false},  {hud::drawWarpCoreMessages, false}, {hud::drawMountMarks, false},
    {hud::drawAlertFrame, false},    {hud::drawTargetLine, false},       {hud::drawTargetPointer, false},
    {hud::drawFleetRows, true},
};

}  // namespace

void statusPanel(TForm1& form) {
  if (form.Ships[1].hull > 0) applyPowerSettings(form);
  const bool drawing = form.Draw.drawingEnabled();
  for (const PanelSection& section : kSections)
    if (drawing || section.keepsState) section.run(form);
  form.Draw.canvas().release();
}

}  // namespace vx
