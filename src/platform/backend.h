#pragma once
// What the machine gives the game: a place to show the back surface, input,
// a clock and a sound device. Two kinds exist: a real window (SDL) and a
// headless one (scripted input, virtual clock, frames to files).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "platform/input.h"
#include "platform/sound_list.h"

namespace vx {

class Backend {
 public:
  virtual ~Backend() = default;

  // Called by the timer loop before tick number `tick` (from 1) runs.
  virtual void beginTick(long tick) { (void)tick; }
  // Delivers pending window events: key states into `input`, mouse to `sink`.
  virtual void pumpEvents(InputState& input, InputSink& sink) = 0;
  // Shows the back surface (the flip).
  virtual void present(const Bitmap& surface) = 0;

  virtual std::uint64_t nowMs() = 0;
  // Waits until the clock reads `ms`, keeping the window responsive. The
  // headless clock just jumps there.
  virtual void waitUntil(std::uint64_t ms, InputState& input, InputSink& sink) = 0;

  virtual AudioDevice& audio() = 0;
  virtual bool active() const = 0;         // the window has the focus
  virtual bool quitRequested() const = 0;  // the window was closed
  virtual void showCursor(bool visible) = 0;
};

struct WindowOptions {
  bool windowed = false;  // default: full screen on the desktop, letter-boxed
  std::string caption = "Vexlor : Grimtide 2";
};

std::unique_ptr<Backend> makeSdlBackend(const WindowOptions& options);

struct HeadlessOptions {
  std::string scriptFile;  // empty: no scripted input
  std::string framesDir;   // empty: no frames written
  int frameEvery = 1;
};

// Throws DataError for an unreadable or malformed script.
std::unique_ptr<Backend> makeHeadlessBackend(const HeadlessOptions& options);

}  // namespace vx
