#include <SDL.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/backend.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_gamepad.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_letterbox.h"
#include "platform/sdl/sdl_scaled_blit.h"

namespace vx {

namespace {

constexpr int kWindowWidth = 1024;
constexpr int kWindowHeight = 768;
constexpr int kWheelNotch = 120;           // one notch, as Windows counts it
constexpr std::uint64_t kWaitSliceMs = 5;  // longest stretch without looking at events

[[noreturn]] void failSdl(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// SDL for as long as the backend lives.
struct SdlVideo {
  SdlVideo() {
    // Without this SDL puts the window surface on a software OpenGL driver,
    // which makes every update several times slower.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) failSdl("cannot start the video");
  }
  ~SdlVideo() { SDL_Quit(); }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

struct WindowDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

std::unique_ptr<SDL_Window, WindowDeleter> openWindow(const WindowOptions& options) {
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth, kWindowHeight};
  SDL_Rect desktop;
  // Full screen starts out covering the desktop: without a window manager to
  // honour the full-screen request the window would keep its first size.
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

// The blit writes 32-bit pixels with a whole byte per colour.
bool takesOurPixels(const SDL_PixelFormat& format) {
  const auto isByte = [](Uint32 mask, Uint8 shift) { return mask >> shift == 0xFF; };
  return format.BytesPerPixel == 4 && isByte(format.Rmask, format.Rshift) &&
         isByte(format.Gmask, format.Gshift) && isByte(format.Bmask, format.Bshift);
}

class SdlBackend final : public Backend {
 public:
  explicit SdlBackend(const WindowOptions& options)
      : window_(openWindow(options)), audio_(makeSdlAudioDevice()) {
    SDL_StartTextInput();
  }

  void pumpEvents(InputState& input, InputSink& sink) override {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, input, sink);
  }

  void present(const Bitmap& surface) override;

  std::uint64_t nowMs() override { return SDL_GetTicks64(); }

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
  SDL_Surface* windowSurface();
  void fillBars(SDL_Surface* target);

  SdlVideo video_;
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  std::unique_ptr<AudioDevice> audio_;
  Gamepads gamepads_;
  SDL_Surface* surface_ = nullptr;  // owned by the window; re-fetched after a resize
  // Drawn into when the window surface takes other pixels, then blitted.
  std::unique_ptr<SDL_Surface, SurfaceDeleter> staging_;
  ScaledBlit blit_;
  Letterbox letterbox_ = Letterbox::fit(kWindowWidth, kWindowHeight, kWindowWidth, kWindowHeight);
  std::pair<int, int> mouse_{-1, -1};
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
        moveMouse(event.button.x, event.button.y, sink);
        if (event.type == SDL_MOUSEBUTTONDOWN) {
          sink.mouseDown(*button);
        } else {
          sink.mouseUp(*button);
        }
      }
      break;
    case SDL_MOUSEWHEEL: {
      const int notches =
          event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      if (notches != 0) sink.mouseWheel(notches * kWheelNotch);
      break;
    }
    default:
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
      surface_ = nullptr;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      if (surface_ != nullptr) SDL_UpdateWindowSurface(window_.get());
      break;
    default:
      break;
  }
}

void SdlBackend::moveMouse(int windowX, int windowY, InputSink& sink) {
  const std::pair<int, int> point = letterbox_.toSurface(windowX, windowY);
  if (point == mouse_) return;
  mouse_ = point;
  sink.mouseMove(point.first, point.second);
}

SDL_Surface* SdlBackend::windowSurface() {
  if (surface_ != nullptr) return surface_;
  surface_ = SDL_GetWindowSurface(window_.get());
  if (surface_ == nullptr) failSdl("cannot draw into the window");
  SDL_Surface* target = surface_;
  staging_.reset();
  if (!takesOurPixels(*surface_->format)) {
    staging_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, surface_->w, surface_->h, 32, SDL_PIXELFORMAT_RGB888));
    if (!staging_) failSdl("cannot draw into the window");
    target = staging_.get();
  }
  const SDL_PixelFormat& format = *target->format;
  blit_.setFormat(format.Rshift, format.Gshift, format.Bshift, format.Amask);
  return surface_;
}

void SdlBackend::fillBars(SDL_Surface* target) {
  const Rect& view = letterbox_.view;
  const SDL_Rect bars[] = {
      {0, 0, target->w, view.top},
      {0, view.bottom, target->w, target->h - view.bottom},
      {0, view.top, view.left, view.height()},
      {view.right, view.top, target->w - view.right, view.height()},
  };
  const Uint32 black = SDL_MapRGB(target->format, 0, 0, 0);
  for (const SDL_Rect& bar : bars) {
    if (bar.w > 0 && bar.h > 0) SDL_FillRect(target, &bar, black);
  }
}

void SdlBackend::present(const Bitmap& surface) {
  if (surface.empty()) return;
  SDL_Surface* window = windowSurface();
  SDL_Surface* target = staging_ ? staging_.get() : window;
  letterbox_ = Letterbox::fit(surface.width(), surface.height(), target->w, target->h);

  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  blit_.draw(surface, static_cast<std::uint32_t*>(target->pixels), target->pitch / 4,
             letterbox_.view);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  fillBars(target);  // cheap, and always right after a resize or a mode switch

  if (staging_) SDL_BlitSurface(target, nullptr, window, nullptr);
  SDL_UpdateWindowSurface(window_.get());
}

}  // namespace

std::unique_ptr<Backend> makeSdlBackend(const WindowOptions& options) {
  return std::make_unique<SdlBackend>(options);
}

}  // namespace vx
