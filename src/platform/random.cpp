#include "platform/random.h"

#include <chrono>

namespace vx {

// Plain arithmetic on the engine's 32-bit outputs instead of the standard
// distributions, whose results differ between library implementations: a
// seeded run must replay the same on every build.

int RandomGenerator::operator()(int n) {
  if (n < 1) return 0;
  // Lemire's multiply-shift with rejection: unbiased, one draw almost always.
  const auto range = std::uint64_t(n);
  std::uint64_t product = std::uint64_t(engine_()) * range;
  if (std::uint32_t(product) < range) {
    const std::uint32_t threshold = std::uint32_t(-std::uint32_t(n)) % std::uint32_t(n);
    while (std::uint32_t(product) < threshold) product = std::uint64_t(engine_()) * range;
  }
  return int(product >> 32);
}

double RandomGenerator::real() {
  // 53 random bits, the full precision of a double.
  const std::uint64_t high = engine_() >> 5;  // 27 bits
  const std::uint64_t low = engine_() >> 6;   // 26 bits
  return double((high << 26) | low) * 0x1.0p-53;
}

std::uint32_t clockSeed() {
  const auto ticks = std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
  return std::uint32_t(ticks ^ (ticks >> 32));
}

}  // namespace vx
