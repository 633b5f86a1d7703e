#include "hud/status_panel.h"

#include "hud/panel_sections.h"
#include "ships/power.h"

namespace vx {

void statusPanel(TForm1& form) {
  if (form.Ships[1].hull > 0) applyPowerSettings(form);
  hud::drawSensorDamage(form);
  hud::drawSensorScope(form);
  hud::drawNavigation(form);
  hud::drawPowerColumns(form);
  hud::drawWarpCoreMessages(form);
  hud::drawMountMarks(form);
  hud::drawAlertFrame(form);
  hud::drawTargetLine(form);
  hud::drawTargetPointer(form);
  hud::drawFleetRows(form);
  form.Draw.canvas().release();
}

}  // namespace vx
