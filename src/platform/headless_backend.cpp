/*
 * Drives a run without a window from a tick-sorted script. beginTick moves a queue mark past every
 * event due by that tick and takes any clock events into the virtual clock; pumpEvents or
 * waitUntil then deliver the queued events to the game. present writes the surface as a PNG on
 * selected ticks, and the audio device reads the same virtual clock.
 */
#include "platform/headless_backend.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "platform/data_error.h"
#include "platform/picture_file.h"

namespace vx {

namespace {

std::vector<ScriptEvent> loadScript(const std::string& scriptFile) {
  if (scriptFile.empty()) return {};
  std::vector<ScriptEvent> script = loadInputScript(scriptFile);
  // Stable, so events that share a tick keep their file order.
  std::ranges::stable_sort(script, {}, &ScriptEvent::tick);
  return script;
}

std::filesystem::path prepareFramesDir(const std::string& framesDir) {
  std::error_code ec;
  // An empty folder name means no frames are written and nothing is created.
  if (!framesDir.empty()) std::filesystem::create_directories(framesDir, ec);
  if (ec) throw DataError(framesDir, 0, "cannot create the frames folder: " + ec.message());
  return framesDir;
}

std::string frameFileName(long tick) {
  char name[32];
  std::snprintf(name, sizeof name, "frame_%06ld.png", tick);
  return name;
}

}  // namespace

// A frameEvery below 1 becomes 1, so the modulo in present never divides by zero.
HeadlessBackend::HeadlessBackend(const HeadlessOptions& options)
    : script_(loadScript(options.scriptFile)),
      framesDir_(prepareFramesDir(options.framesDir)),
      frameEvery_(std::max(options.frameEvery, 1)),
      audio_([this] { return nowMs_; }) {}

void HeadlessBackend::beginTick(long tick) {
  tick_ = tick;
  // The clock only moves forward: a clock line earlier than the current reading is ignored.
  for (; queued_ < script_.size() && script_[queued_].tick <= tick; ++queued_)
    if (const auto* clock = std::get_if<ScriptEvent::Clock>(&script_[queued_].action)) nowMs_ = std::max(nowMs_, clock->ms);
}

void HeadlessBackend::pumpEvents(InputState& input, InputSink& sink) {
  for (; delivered_ < queued_; ++delivered_) applyScriptEvent(script_[delivered_], input, sink);
}

void HeadlessBackend::present(const Bitmap& surface) {
  if (framesDir_.empty() || tick_ % frameEvery_ != 0) return;
  const std::filesystem::path file = framesDir_ / frameFileName(tick_);
  writePng(surface, file);
}

void HeadlessBackend::waitUntil(std::uint64_t ms, InputState& input, InputSink& sink) {
  // Waiting never sleeps: the clock jumps to the target unless it is already past it, then queued
  // events are delivered.
  nowMs_ = std::max(nowMs_, ms);
  pumpEvents(input, sink);
}

std::unique_ptr<Backend> makeHeadlessBackend(const HeadlessOptions& options) {
  return std::make_unique<HeadlessBackend>(options);
}

}  // namespace vx
