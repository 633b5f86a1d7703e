// The text-file readers every data file goes through. The first byte says how
// many of the next bytes are a program of reads (one read per byte, repeated);
// the rest is the file.
#include <algorithm>
#include <array>
#include <functional>

#include "fuzz_support.h"
#include "platform/text_file.h"

namespace {

using Read = std::function<void(vx::TextReader&)>;

const std::array<Read, 7> kReads = {
    [](vx::TextReader& in) { in.readLine(); },
    [](vx::TextReader& in) { in.peekLine(); },
    [](vx::TextReader& in) { in.readInt(); },
    [](vx::TextReader& in) { in.readLineInteger("integer", {-1000, 1000}); },
    [](vx::TextReader& in) { in.readLineReal("real", {-1000.0, 1000.0}); },
    [](vx::TextReader& in) { in.readLineText("text"); },
    [](vx::TextReader& in) { in.lineNumber(); },
};

constexpr int kMostReads = 256;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t programSize = std::min<std::size_t>(1 + data[0] % 16, size - 1);
  const std::uint8_t* program = data + 1;
  vx::TextReader in("fuzz.txt", vx::fuzz::asText(data + 1 + programSize, size - 1 - programSize));
  for (int step = 0; step < kMostReads && !in.eof() && programSize > 0; ++step)
    vx::fuzz::expectRefusalAtMost([&] { kReads[program[std::size_t(step) % programSize] % kReads.size()](in); });
  return 0;
}
