/*
 * Loads a prepared or saved battle into the form by name. Player ships left without a target then
 * get targets assigned automatically.
 */
#include "sim/sim_scenario.h"

#include "frontend/fleet_setup.h"
#include "setup/scenario_files.h"
#include "setup/scenario_format.h"

namespace vx::sim {

namespace {

std::string battleName(const std::string& name) {
  // The name must be longer than the extension. A name that is only the extension is kept whole
  // rather than stripped to empty.
  const bool hasExtension = name.size() > kScenarioExtension.size() && name.ends_with(kScenarioExtension);
  return hasExtension ? name.substr(0, name.size() - kScenarioExtension.size()) : name;
}

bool anyPlayerShipUntargeted(const TForm1& form) {
  for (int k = 1; k <= form.SideCount[1]; ++k)
    if (form.SideOneTarget[k] == 0) return true;
  return false;
}

}  // namespace

void setUpScenario(TForm1& form, const std::string& name) {
  form.ScenarioName = battleName(name);
  readScenario(form, scenarioFileName(form.ScenarioName));
  if (anyPlayerShipUntargeted(form)) assignTargetsAutomatically(form);
}

}  // namespace vx::sim
