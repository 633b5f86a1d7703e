#pragma once
// The sections of the status panel, drawn in this order for Ships[1]. Those
// keeping state of their own keep it with drawing switched off too.
#include "state/form.h"

namespace vx::hud {

void drawSensorDamage(TForm1& form);
void drawSensorScope(TForm1& form);
void drawNavigation(TForm1& form);
void drawPowerColumns(TForm1& form);
void drawWarpCoreMessages(TForm1& form);
void drawMountMarks(TForm1& form);
void drawAlertFrame(TForm1& form);
void drawTargetLine(TForm1& form);
void drawTargetPointer(TForm1& form);
void drawFleetRows(TForm1& form);

}  // namespace vx::hud
