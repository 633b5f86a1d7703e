// The menu's ship descriptions, shown in the info panel.
#include "frontend/info_panel.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vx::fuzz::ScratchFolder program;
  static const vx::DataTree files(program.root());
  program.write("\\data\\game\\fuzz.txt", vx::fuzz::asText(data, size));
  vx::fuzz::expectRefusalAtMost([&] { vx::readInfoText(files, "\\data\\game\\fuzz.txt", 59); });
  return 0;
}
