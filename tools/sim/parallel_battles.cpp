/*
 * Fights planned battles on a pool of threads. Each thread claims the next unstarted index under
 * one mutex, fights that battle outside the lock, and stores the result at its plan position. The
 * ended callback receives results in plan order once every earlier battle is done. The calling
 * thread works alongside jobs - 1 helper jthreads, and all are joined before results are
 * collected.
 */
#include "sim/parallel_battles.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

namespace vx::sim {

namespace {

// The battles still to start and the results not yet handed on, guarded by
// one mutex; the battles themselves run outside it.
class Fighting {
 public:
  Fighting(std::span<const PlannedBattle> plan, const FightOne& fight, const BattleEnded& ended)
      : plan_(plan), fight_(fight), ended_(ended), results_(plan.size()) {}

  // One thread's work: battles, one after another, until none is left.
  void work() {
    while (const std::optional<std::size_t> k = nextBattle()) {
      try {
        // The battle runs without the lock, so battles on different threads overlap.
        finish(*k, fight_(plan_[*k]));
      } catch (...) {
        const std::lock_guard lock(mutex_);
        // Only the first exception is kept. Afterwards nextBattle returns nothing, so no new
        // battle starts, but battles already running finish.
        if (!failure_) failure_ = std::current_exception();
      }
    }
  }

  std::vector<BattleResult> results() && {
    // After a failure some slots may be empty, so the exception is rethrown before any slot is
    // dereferenced.
    if (failure_) std::rethrow_exception(failure_);
    std::vector<BattleResult> all;
    for (std::optional<BattleResult>& result : results_) all.push_back(std::move(*result));
    return all;
  }

 private:
  std::optional<std::size_t> nextBattle() {
    const std::lock_guard lock(mutex_);
    if (failure_ || started_ == plan_.size()) return std::nullopt;
    // Returns the current count, then increments it.
    return started_++;
  }

  void finish(std::size_t k, BattleResult result) {
    const std::lock_guard lock(mutex_);
    results_[k] = std::move(result);
    while (handedOn_ < results_.size() && results_[handedOn_]) ended_(*results_[handedOn_++]);
  }

  std::span<const PlannedBattle> plan_;
  const FightOne& fight_;
  const BattleEnded& ended_;
  std::mutex mutex_;
  std::vector<std::optional<BattleResult>> results_;
  std::size_t started_ = 0, handedOn_ = 0;
  std::exception_ptr failure_;
};

}  // namespace

std::vector<BattleResult> fightInParallel(std::span<const PlannedBattle> plan, int jobs, const FightOne& fight,
                                          const BattleEnded& ended) {
  Fighting fighting(plan, fight, ended);
  {
    std::vector<std::jthread> helpers;
    // Jobs 8 with 3 planned battles gives 3 threads; an empty plan still gives 1.
    const int threads = std::clamp(jobs, 1, std::max(int(plan.size()), 1));
    for (int t = 1; t < threads; ++t) helpers.emplace_back([&fighting] { fighting.work(); });
    fighting.work();
  }  // the helpers are joined here
  return std::move(fighting).results();
}

// hardware_concurrency returns 0 when the count is unknown, which becomes 1.
int everyCore() { return std::max(1, int(std::thread::hardware_concurrency())); }

}  // namespace vx::sim
