// The budget ("prestigetemp"): prestige to spend, the enemy rating and their check values.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return vx::fuzz::readProfileFile(vx::ProfileFile::Budget, data, size);
}
