// The player's key map: "action = control, control" lines.
#include <string_view>

#include "fuzz_support.h"
#include "platform/key_map.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Problems are reported, never thrown: nothing may escape at all.
  vx::readKeyMap(std::string_view(reinterpret_cast<const char*>(data), size), "keymap.txt");
  return 0;
}
