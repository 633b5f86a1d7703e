/*
 * Runs ship 1's keyboard orders once a tick. The keys are read into one snapshot, and the repeat
 * counters count down and one-tick orders clear before any handler looks at them. View, targeting
 * and warp handlers are called unconditionally here, the ship orders need isAble, and the
 * failed-cloak check and the pause key run last.
 */
#include "ships/player_commands.h"

#include "ships/commands_cloak.h"
#include "ships/commands_fire.h"
#include "ships/commands_helm.h"
#include "ships/commands_key_repeat.h"
#include "ships/commands_keys.h"
#include "ships/commands_pause.h"
#include "ships/commands_power.h"
#include "ships/commands_rules.h"
#include "ships/commands_shields.h"
#include "ships/commands_targeting.h"
#include "ships/commands_view.h"
#include "ships/commands_warp.h"
#include "ships/commands_weapon_modes.h"

namespace vx {

void playerCommands(TForm1& form) {
  const CommandKeys keys = readCommandKeys(form.Input);
  countDownRepeatCounters(form, keys);
  clearOneTickOrders(form.Ships[1]);

  // Any hull, and while paused.
  viewCommands(form, keys);
  targetByNumber(form, keys);
  scrollWhileDestroyed(form, keys);
  warpOrders(form, keys);
  targetingOrders(form, keys);

  if (isAble(form)) {
    fireOrders(form, keys);
    weaponModeOrders(form, keys);
    helmOrders(form, keys);
    shieldReinforcement(form, keys);
    powerAllocation(form, keys);
    cloakAndStasisOrders(form, keys);
  }
  dropFailedCloak(form);
  pauseKey(form, keys);
}

}  // namespace vx
