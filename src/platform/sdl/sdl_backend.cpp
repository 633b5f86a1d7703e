/*
 * Runs the game on SDL. SdlBackend's members are declared video first, then window, presenter,
 * audio and gamepads, so SDL starts before the window opens and quits after everything else is
 * gone. pumpEvents drains SDL's queue through handle, which feeds keys, text and pads to
 * InputState and mouse moves, buttons and wheel to the InputSink. Focus changes set the active
 * flag, and size changes go to the presenter.
 */
#include <SDL.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_gamepad.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_presenter.h"

namespace vx {

// Never returns: it throws with SDL's latest error text appended to what, so it belongs right
// after a failing SDL call.
void failSdl(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

namespace {

constexpr int kWindowWidth = 1024;
constexpr int kWindowHeight = 768;
// Each wheel notch is reported as 120 units, so two notches up reach the sink as 240.
constexpr int kWheelNotch = 120;           // one notch, as Windows counts it
// Caps each sleep in waitUntil, so events are looked at least every 5 ms.
constexpr std::uint64_t kWaitSliceMs = 5;  // longest stretch without looking at events

// Without an X or Wayland session SDL falls back to drivers that draw
// nowhere; the game would then run unseen until killed.
bool showsNothing(const char* driver) {
  return driver != nullptr && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

bool driverChosenByUser() {
  const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
  // An empty SDL_VIDEODRIVER counts as not chosen.
  return chosen != nullptr && *chosen != '\0';
}

// SDL for as long as the backend lives.
struct SdlVideo {
  SdlVideo() {
    // Without this SDL puts the window surface on a software OpenGL driver,
    // which makes every update several times slower.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) failSdl("cannot start the video");
    // A driver the user asked for by name is kept even if it draws nowhere.
    if (showsNothing(SDL_GetCurrentVideoDriver()) && !driverChosenByUser()) {
      // The constructor is leaving by exception, so the destructor will not run; SDL is shut down
      // here instead.
      SDL_Quit();
      throw std::runtime_error("no display found; --headless runs the game without one");
    }
  }
  ~SdlVideo() { SDL_Quit(); }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

struct WindowDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

// Full screen starts out covering the desktop: without a window manager to
// honour the full-screen request the window would keep its windowed size.
void coverDesktop(SDL_Window* window) {
  SDL_Rect desktop;
  // A failed display lookup (negative index) falls back to display 0; if those bounds cannot be
  // read, the window is left as it is.
  if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &desktop) != 0) return;
  SDL_SetWindowPosition(window, desktop.x, desktop.y);
  SDL_SetWindowSize(window, desktop.w, desktop.h);
}

std::unique_ptr<SDL_Window, WindowDeleter> openWindow(const WindowOptions& options) {
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth, kWindowHeight};
  SDL_Rect desktop;
  // Full screen opens on the first display's bounds; windowed, or when those bounds are
  // unavailable, the window opens at 1024 by 768, centred.
  if (!options.windowed && SDL_GetDisplayBounds(0, &desktop) == 0) place = desktop;
  const Uint32 mode = options.windowed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window =
      SDL_CreateWindow(options.caption.c_str(), place.x, place.y, place.w, place.h, mode);
  if (window == nullptr) failSdl("cannot open the window");
  return std::unique_ptr<SDL_Window, WindowDeleter>(window);
}

std::optional<MouseButton> mouseButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

class SdlBackend final : public Backend {
 public:
  explicit SdlBackend(const WindowOptions& options)
      : window_(openWindow(options)), presenter_(makeMeasuringPresenter(window_.get())), audio_(makeSdlAudioDevice()) {
    // Text input is switched on so typed characters arrive as SDL_TEXTINPUT events for addText.
    SDL_StartTextInput();
  }

  void pumpEvents(InputState& input, InputSink& sink) override {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, input, sink);
  }

  void present(const Bitmap& surface) override { presenter_->present(surface); }

  std::uint64_t nowMs() override { return SDL_GetTicks64(); }

  // Returns once the clock reaches ms or a quit was requested, pumping events before each check;
  // with 12 ms left it sleeps at most 5, 5 and 2 ms.
  void waitUntil(std::uint64_t ms, InputState& input, InputSink& sink) override {
    for (;;) {
      pumpEvents(input, sink);
      const std::uint64_t now = nowMs();
      if (now >= ms || quit_) return;
      // Wakes early for an event, so input is handled while we wait.
      SDL_WaitEventTimeout(nullptr, int(std::min(ms - now, kWaitSliceMs)));
    }
  }

  AudioDevice& audio() override { return *audio_; }
  bool active() const override { return active_; }
  bool quitRequested() const override { return quit_; }
  void showCursor(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

 private:
  void handle(const SDL_Event& event, InputState& input, InputSink& sink);
  void handleWindowEvent(const SDL_WindowEvent& event, InputState& input);
  void moveMouse(int windowX, int windowY, InputSink& sink);
  // F11, on any screen: the letter-boxed desktop full screen or a resizable window.
  void toggleFullScreen();

  SdlVideo video_;
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  std::unique_ptr<Presenter> presenter_;
  std::unique_ptr<AudioDevice> audio_;
  Gamepads gamepads_;
  // Last surface point sent to the sink; moveMouse reports only changes.
  std::pair<int, int> mouse_{-1, -1};
  // Where the window stood before going full screen; a game that starts full screen returns to
  // 1024 by 768, centred.
  SDL_Rect windowedPlace_{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth, kWindowHeight};
  bool active_ = true;
  bool quit_ = false;
};

void SdlBackend::handle(const SDL_Event& event, InputState& input, InputSink& sink) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      handleWindowEvent(event.window, input);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // F11 toggles on the first press only, not on key repeat, and the key is still passed on
      // below if it is mapped.
      if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat)
        toggleFullScreen();
      if (const std::optional<Key> key = keyFromScancode(event.key.keysym.scancode)) {
        input.controlChanged(*key, event.type == SDL_KEYDOWN);
      }
      break;
    case SDL_TEXTINPUT:
      input.addText(event.text.text);
      break;
    case SDL_MOUSEMOTION:
      moveMouse(event.motion.x, event.motion.y, sink);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const std::optional<MouseButton> button = mouseButton(event.button.button)) {
        // The position goes first, so the sink knows where the button changed.
        moveMouse(event.button.x, event.button.y, sink);
        if (event.type == SDL_MOUSEBUTTONDOWN) {
          sink.mouseDown(*button);
        } else {
          sink.mouseUp(*button);
        }
      }
      break;
    case SDL_MOUSEWHEEL: {
      // Flipped wheels report a reversed y, negated here so that up means the same on every
      // device.
      const int notches =
          event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      if (notches != 0) sink.mouseWheel(notches * kWheelNotch);
      break;
    }
    default:
      // Every other event goes to the gamepads, which ignore what is not theirs.
      gamepads_.handle(event, input);
      break;
  }
}

void SdlBackend::handleWindowEvent(const SDL_WindowEvent& event, InputState& input) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      active_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      active_ = false;
      input.releaseAll();  // their key-up events go to another window
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      presenter_->windowChanged();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      presenter_->showAgain();
      break;
    default:
      break;
  }
}

void SdlBackend::toggleFullScreen() {
  SDL_Window* window = window_.get();
  // The desktop full-screen flag includes the SDL_WINDOW_FULLSCREEN bit, so this test catches both
  // full-screen modes.
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) {
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowResizable(window, SDL_TRUE);
    SDL_SetWindowSize(window, windowedPlace_.w, windowedPlace_.h);
    SDL_SetWindowPosition(window, windowedPlace_.x, windowedPlace_.y);
  } else {
    // The windowed place is saved before the window is moved to cover the desktop.
    SDL_GetWindowPosition(window, &windowedPlace_.x, &windowedPlace_.y);
    SDL_GetWindowSize(window, &windowedPlace_.w, &windowedPlace_.h);
    coverDesktop(window);
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  presenter_->windowChanged();  // the window surface goes with the old size
}

void SdlBackend::moveMouse(int windowX, int windowY, InputSink& sink) {
  // Window coordinates are mapped through the presenter's letterbox into surface coordinates, so
  // the sink sees positions on the game's bitmap.
  const std::pair<int, int> point = presenter_->letterbox().toSurface(windowX, windowY);
  if (point == mouse_) return;
  mouse_ = point;
  sink.mouseMove(point.first, point.second);
}

}  // namespace

// Throws std::runtime_error when SDL video cannot start, no display is found or the window cannot
// be opened.
std::unique_ptr<Backend> makeSdlBackend(const WindowOptions& options) {
  return std::make_unique<SdlBackend>(options);
}

}  // namespace vx
