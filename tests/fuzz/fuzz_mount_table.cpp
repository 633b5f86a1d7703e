// The status panel's mount marks, and every lookup of the classes it lists.
#include "fuzz_support.h"
#include "state/mount_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vx::fuzz::ScratchFolder program;
  // Built once over the static folder; each run rewrites mounts.txt beneath it before load reads
  // it.
  static const vx::DataTree files(program.root());
  program.write("\\data\\game\\interface\\mounts.txt", vx::fuzz::asText(data, size));
  vx::fuzz::expectRefusalAtMost([&] {
    const vx::MountTables tables = vx::MountTables::load(files);
    for (const auto& [className, wireframe] : tables.listedClasses()) {
      const vx::ClassMountMarks* marks = tables.marksOf(className, wireframe);
      // Indices 0 and 21 lie just outside the 1 to 20 beam emitters the parser accepts, and 13
      // lies past its 1 to 12 cannons, so lookups are probed past the edges.
      for (int i = 0; i <= 21; ++i) marks->beam(i);
      for (int g = 0; g <= 5; ++g)
        for (int m = 0; m <= 13; ++m) {
          marks->tube(g, m);
          marks->cannon(g, m);
        }
    }
  });
  return 0;
}
