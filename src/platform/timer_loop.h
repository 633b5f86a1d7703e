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
  void run(long maxTicks, const std::function<bool()>& stop);
  long ticks() const { return ticks_; }

  // A sleep that keeps the window responsive (and costs nothing headless).
  void sleep(int ms);

 private:
  Backend& backend_;
  InputState& input_;
  InputSink& sink_;
  std::vector<FrameTimer*> timers_;
  long ticks_ = 0;
};

}  // namespace vx
