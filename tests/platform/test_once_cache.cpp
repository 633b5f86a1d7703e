/*
 * Tests OnceCache::get: four threads ask 200 times each over keys k0 to k2 and must cause exactly
 * three makings and see one stored object per key; a maker that throws stores nothing, so the next
 * caller's maker runs and its value then stays.
 */
#include "platform/once_cache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vx {
namespace {

TEST(OnceCache, ThreadsAskingAtOnceGetTheOneValueMadeForEachKey) {
  OnceCache<std::string> cache;
  std::atomic<int> made = 0;
  std::vector<std::vector<const std::string*>> seen(4);
  std::vector<std::thread> threads;
  for (auto& mine : seen)
    threads.emplace_back([&] {
      for (int round = 0; round < 200; ++round) {
        const std::string key = "k" + std::to_string(round % 3);
        mine.push_back(&cache.get(key, [&] { return ++made, key + " made"; }));
      }
    });
  for (std::thread& thread : threads) thread.join();

  EXPECT_EQ(made, 3);
  for (const auto& mine : seen)
    for (std::size_t k = 0; k < mine.size(); ++k) EXPECT_EQ(mine[k], seen[0][k % 3]);
  EXPECT_EQ(*seen[0][2], "k2 made");
}

TEST(OnceCache, AValueWhoseMakingFailedIsMadeByTheNextToAsk) {
  OnceCache<int> cache;
  EXPECT_THROW(cache.get("broken", []() -> int { throw std::runtime_error("unreadable"); }), std::runtime_error);
  EXPECT_EQ(cache.get("broken", [] { return 7; }), 7);
  EXPECT_EQ(cache.get("broken", [] { return 8; }), 7);
}

}  // namespace
}  // namespace vx
