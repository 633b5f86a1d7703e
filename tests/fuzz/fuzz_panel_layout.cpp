// panel.txt, where the battle's bottom panel places its readouts.
#include "fuzz_support.h"
#include "setup/battle_creation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static vx::fuzz::FuzzForm game;
  game.program.write("\\data\\game\\interface\\panel.txt", vx::fuzz::asText(data, size));
  vx::fuzz::expectRefusalAtMost([&] { vx::readPanelLayout(game.form); });
  return 0;
}
