// Prepared and saved battles, the advanced section included, put into the menu.
#include "fuzz_support.h"
#include "setup/scenario_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static vx::fuzz::FuzzForm game;
  game.user.write("\\data\\scenarios\\fuzz.dat", vx::fuzz::asText(data, size));
  vx::fuzz::expectRefusalAtMost([&] { vx::applyScenario(game.form, vx::readScenarioFile(game.form, "fuzz.dat")); });
  return 0;
}
