/*
 * Moves an aimed subsystem number past parts the target lacks. Each check runs in sequence and
 * sees the result of the one before, so a single call can skip several missing parts in a row.
 */
#include "ships/subsystem_fallback.h"

#include <algorithm>

#include "ships/commands_rules.h"

namespace vx {

namespace {

constexpr int kCloakingDevice = 9;

bool hasAnyPresent(const auto& groups) {
  return std::ranges::any_of(groups, [](const auto& group) { return group.present != 0; });
}

}  // namespace

int skipMissingSubsystem(int subsystem, const Tlod& target) {
  if (!hasAnyPresent(target.torpedoGroups) && subsystem == 1) subsystem = 2;
  if (!hasAnyPresent(target.pulseGroups) && subsystem == 2) subsystem = 3;
  if (!target.hasBeams && subsystem == 3) subsystem = 4;
  if (isStation(target) && subsystem == 4) subsystem = 5;
  // A missing cloak sends the aim to 0; no rule above handles 0, so the order of these checks
  // matters.
  if (!target.hasCloak && subsystem == kCloakingDevice) subsystem = 0;
  return subsystem;
}

}  // namespace vx
