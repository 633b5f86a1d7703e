// The statistics totals.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Uses the body shared by the profile-file targets, which always returns 0.
  return vx::fuzz::readProfileFile(vx::ProfileFile::Stats, data, size);
}
