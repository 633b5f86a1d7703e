#include "hud/status_panel.h"

#include "ships/power.h"

namespace vx {

void statusPanel(TForm1& form) {
  if (form.Ships[1].hull > 0) applyPowerSettings(form);
}

}  // namespace vx
