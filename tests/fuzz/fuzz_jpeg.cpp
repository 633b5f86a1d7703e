// JPEG pictures.
#include "fuzz_support.h"
#include "platform/picture_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Static, so one folder serves every run and is removed only at process exit; each run
  // overwrites fuzz.jpg.
  static const vx::fuzz::ScratchFolder folder;
  const std::filesystem::path file = folder.write("fuzz.jpg", vx::fuzz::asText(data, size));
  vx::fuzz::expectRefusalAtMost([&] { vx::loadJpeg(file); });
  return 0;
}
