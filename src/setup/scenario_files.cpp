/*
 * Entry points on the form: listing empties the battle count; the other three change nothing.
 */
#include "setup/scenario_files.h"

namespace vx {

void listScenarios(TForm1& form) { form.ScenarioCount = 0; }
void readScenario(TForm1&, const std::string&) {}
void writeScenario(TForm1&) {}
void applyAdvancedSection(TForm1&) {}

}  // namespace vx
