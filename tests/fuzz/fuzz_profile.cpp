// The profile file: the user name and the encoded password.
#include "frontend/profile_password.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vx::fuzz::expectRefusalAtMost([&] {
    vx::TextReader profile("fuzz.dat", vx::fuzz::asText(data, size));
    vx::decodePassword(profile);
  });
  return 0;
}
