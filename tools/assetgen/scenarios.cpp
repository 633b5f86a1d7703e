/*
 * Reads every authored battle from the scenarios folder of the content directory and writes each
 * one as a data text file named after the battle.
 */
#include "assetgen/generators.h"
#include "assetgen/scenarios/authored_battle.h"
#include "setup/scenario_format.h"

namespace vx::assetgen {

void generateScenarios(AssetOutput& out) {
  for (const scenarios::AuthoredBattle& battle : scenarios::readAuthoredBattles(out.contentDir() / "scenarios"))
    out.text(AssetOutput::dataPath(scenarioPath(scenarioFileName(battle.name))), scenarios::battleFileLines(battle));
}

}  // namespace vx::assetgen
