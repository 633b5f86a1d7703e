// panel.txt, where the battle's bottom panel places its readouts.
#include "fuzz_support.h"
#include "setup/battle_creation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vx::fuzz::expectRefusalAtMost([&] { vx::readPanelLayout(vx::TextReader("panel.txt", vx::fuzz::asText(data, size))); });
  return 0;
}
