#pragma once
// The two 33 ms frame timers and the message loop that runs them, one at a
// time, never re-entered.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/backend.h"
#include "platform/input.h"

namespace vx {

class FrameTimer {
 public:
  FrameTimer(int intervalMs, bool runsWhileInactive)
      : intervalMs_(intervalMs), runsWhileInactive_(runsWhileInactive) {}

  bool enabled = false;
  std::function<void()> onTimer;

  int intervalMs() const { return intervalMs_; }
  bool runsWhileInactive() const { return runsWhileInactive_; }
  // Ticks per second over the last second of running.
  int frameRate() const { return frameRate_; }

 private:
  friend class TimerLoop;
  void countTick(std::uint64_t nowMs);

  int intervalMs_;
  bool runsWhileInactive_;
  std::uint64_t nextDueMs_ = 0;
  bool wasEnabled_ = false;
  int frameRate_ = 0;
  int ticksThisSecond_ = 0;
  std::uint64_t secondStartMs_ = 0;
};

class TimerLoop {
 public:
  TimerLoop(Backend& backend, InputState& input, InputSink& sink);

  void add(FrameTimer& timer) { timers_.push_back(&timer); }
  // Runs timers until `stop` says so, the window is closed, or maxTicks ticks
  // (counted across all timers from 1) have run; maxTicks 0 means no limit.
  // The battle timer (runsWhileInactive false) waits while the window is
  // inactive. Called from inside a timer handler it returns at once: ticks
  // never nest.
  void run(long maxTicks, const std::function<bool()>& stop);
  long ticks() const { return ticks_; }

  // A sleep that keeps the window responsive (and costs nothing headless);
  // it is not a tick.
  void sleep(int ms);

 private:
  void armNewlyEnabled(std::uint64_t nowMs);
  FrameTimer* nextRunnable() const;
  void tick(FrameTimer& timer);

  Backend& backend_;
  InputState& input_;
  InputSink& sink_;
  std::vector<FrameTimer*> timers_;
  long ticks_ = 0;
  bool inTick_ = false;
};

}  // namespace vx
