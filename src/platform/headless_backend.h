#pragma once
// The backend without a window: a virtual clock that jumps instead of
// waiting (or reads what a recording's clock lines say), input from a
// script, silent audio on the virtual clock, and frames written as PNG files
// when asked for.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/backend.h"
#include "platform/headless_audio.h"
#include "platform/input_script.h"

namespace vx {

class HeadlessBackend : public Backend {
 public:
  // Throws DataError for an unreadable or malformed script, or a frames
  // folder that cannot be created.
  explicit HeadlessBackend(const HeadlessOptions& options);
  HeadlessBackend(const HeadlessBackend&) = delete;  // the audio device holds `this`
  HeadlessBackend& operator=(const HeadlessBackend&) = delete;

  void beginTick(long tick) override;
  void pumpEvents(InputState& input, InputSink& sink) override;
  // Writes frame_NNNNNN.png (by tick number) when the tick is a multiple of
  // frameEvery; throws DataError when the file cannot be written.
  void present(const Bitmap& surface) override;

  std::uint64_t nowMs() override { return nowMs_; }
  void waitUntil(std::uint64_t ms, InputState& input, InputSink& sink) override;

  AudioDevice& audio() override { return audio_; }
  bool active() const override { return true; }
  bool quitRequested() const override { return false; }
  void showCursor(bool) override {}

  long tick() const { return tick_; }

 private:
  std::vector<ScriptEvent> script_;  // ordered by tick, file order within a tick
  std::size_t delivered_ = 0;        // script_[delivered_, queued_) awaits the next pump
  std::size_t queued_ = 0;
  std::filesystem::path framesDir_;
  long frameEvery_;
  long tick_ = 0;
  std::uint64_t nowMs_ = 0;
  HeadlessAudio audio_;
};

}  // namespace vx
