#include "platform/timer_loop.h"

#include <algorithm>

namespace vx {

namespace {

// With no timer able to run, look again this soon.
constexpr std::uint64_t kIdleWaitMs = 10;
// A timer further behind than this many intervals (a long handler, a pause)
// resumes from now rather than catching up in a burst of ticks.
constexpr std::uint64_t kMaxLagIntervals = 4;

}  // namespace

void FrameTimer::countTick(std::uint64_t nowMs) {
  const std::uint64_t elapsed = nowMs - secondStartMs_;
  if (elapsed >= 1000) {
    // A gap of a whole second without ticks means the timer was stopped.
    const bool contiguous = elapsed < 2000;
    frameRate_ = contiguous ? ticksThisSecond_ : 0;
    ticksThisSecond_ = 0;
    secondStartMs_ = contiguous ? secondStartMs_ + 1000 : nowMs;
  }
  ++ticksThisSecond_;
}

TimerLoop::TimerLoop(Backend& backend, InputState& input, InputSink& sink)
    : backend_(backend), input_(input), sink_(sink) {}

void TimerLoop::run(long maxTicks, const std::function<bool()>& stop) {
  if (inTick_) return;
  const auto finished = [&] {
    return backend_.quitRequested() || (stop && stop()) || (maxTicks > 0 && ticks_ >= maxTicks);
  };
  for (;;) {
    backend_.pumpEvents(input_, sink_);
    if (finished()) return;
    const std::uint64_t now = backend_.nowMs();
    armNewlyEnabled(now);
    FrameTimer* next = nextRunnable();
    if (next == nullptr) {
      backend_.waitUntil(now + kIdleWaitMs, input_, sink_);
    } else if (next->nextDueMs_ > now) {
      backend_.waitUntil(next->nextDueMs_, input_, sink_);
    } else {
      tick(*next);
    }
  }
}

void TimerLoop::armNewlyEnabled(std::uint64_t nowMs) {
  for (FrameTimer* timer : timers_) {
    if (timer->enabled && !timer->wasEnabled_) {
      timer->nextDueMs_ = nowMs + std::uint64_t(timer->intervalMs_);
      timer->ticksThisSecond_ = 0;
      timer->secondStartMs_ = nowMs;
    }
    timer->wasEnabled_ = timer->enabled;
  }
}

FrameTimer* TimerLoop::nextRunnable() const {
  const bool active = backend_.active();
  FrameTimer* next = nullptr;
  for (FrameTimer* timer : timers_) {
    const bool runnable = timer->enabled && (active || timer->runsWhileInactive_);
    if (runnable && (next == nullptr || timer->nextDueMs_ < next->nextDueMs_)) next = timer;
  }
  return next;
}

void TimerLoop::tick(FrameTimer& timer) {
  ++ticks_;
  backend_.beginTick(ticks_);
  backend_.pumpEvents(input_, sink_);  // this tick's scripted events
  timer.countTick(backend_.nowMs());
  {
    struct TickScope {
      bool& flag;
      explicit TickScope(bool& inTick) : flag(inTick) { flag = true; }
      ~TickScope() { flag = false; }
    } scope(inTick_);
    if (timer.onTimer) timer.onTimer();
    input_.endTick();
  }
  const std::uint64_t now = backend_.nowMs();
  const auto interval = std::uint64_t(timer.intervalMs_);
  timer.nextDueMs_ += interval;
  if (timer.nextDueMs_ + kMaxLagIntervals * interval < now) timer.nextDueMs_ = now;
}

void TimerLoop::sleep(int ms) {
  backend_.waitUntil(backend_.nowMs() + std::uint64_t(std::max(ms, 0)), input_, sink_);
}

}  // namespace vx
