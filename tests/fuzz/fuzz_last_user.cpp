// "last.dt": who logged in last and the credits' order.
#include "frontend/profile_files.h"
#include "frontend/profile_store.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static vx::fuzz::FuzzForm game;
  game.user.write(vx::kLastUserFile, vx::fuzz::asText(data, size));
  vx::loadLastUser(game.form);  // a bad file is a notice on the login screen
  return 0;
}
