// Ship definition files, read at battle creation.
#include "fuzz_support.h"
#include "ships/ship_definition.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vx::fuzz::ScratchFolder program;
  static const vx::DataTree files(program.root());
  program.write("\\data\\game\\fuzz.dat", vx::fuzz::asText(data, size));
  vx::fuzz::expectRefusalAtMost([&] {
    // A fresh Tlod each run, so nothing read from an earlier input carries into this one.
    vx::Tlod ship;
    vx::readShipDefinition(ship, files, "fuzz", 3, 5);
  });
  return 0;
}
