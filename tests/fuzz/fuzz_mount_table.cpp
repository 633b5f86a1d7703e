// The status panel's mount marks, and every lookup of the classes it lists.
#include "fuzz_support.h"
#include "state/mount_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vx::fuzz::ScratchFolder program;
  static const vx::DataTree files(program.root());
  program.write("\\data\\game\\interface\\mounts.txt", vx::fuzz::asText(data, size));
  vx::fuzz::expectRefusalAtMost([&] {
    const vx::MountTables tables = vx::MountTables::load(files);
    for (const auto& [className, wireframe] : tables.listedClasses()) {
      for (int i = 0; i <= 21; ++i) tables.beam(className, wireframe, i);
      for (int g = 0; g <= 5; ++g)
        for (int m = 0; m <= 13; ++m) {
          tables.tube(className, wireframe, g, m);
          tables.cannon(className, wireframe, g, m);
        }
    }
  });
  return 0;
}
