#include <memory>

#include "platform/sdl/sdl_presenter.h"
#include "platform/sdl/sdl_scaled_blit.h"

namespace vx {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// The blit writes 32-bit pixels with red, green and blue bytes from the top
// down, as X11 and most window systems keep them; others get a staging copy.
bool takesOurPixels(const SDL_PixelFormat& format) {
  return format.BytesPerPixel == 4 && format.Rmask == 0xFF0000 && format.Gmask == 0xFF00 && format.Bmask == 0xFF;
}

SDL_Rect toSdl(const Rect& r) { return {r.left, r.top, r.width(), r.height()}; }

bool sameRect(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Converts and scales into the window surface; the black bars are painted
// once per window size. Sending the server only the letterboxed view saves it
// the bars, but some servers copy a whole window faster than a part of one.
class SurfacePresenter final : public Presenter {
 public:
  SurfacePresenter(SDL_Window* window, bool sendViewOnly) : window_(window), sendViewOnly_(sendViewOnly) {}

  void present(const Bitmap& surface) override;
  void windowChanged() override { window_surface_ = nullptr; }
  void showAgain() override {
    if (window_surface_ != nullptr) SDL_UpdateWindowSurface(window_);
  }
  const Letterbox& letterbox() const override { return letterbox_; }
  std::string name() const override {
    return sendViewOnly_ ? "the window surface, view only" : "the window surface, whole window";
  }

 private:
  SDL_Surface* target();
  void fillBars(SDL_Surface* target);

  SDL_Window* window_;
  bool sendViewOnly_;
  SDL_Surface* window_surface_ = nullptr;  // owned by the window; re-fetched after a change
  // Drawn into when the window surface takes other pixels, then blitted.
  std::unique_ptr<SDL_Surface, SurfaceDeleter> staging_;
  ScaledBlit blit_;
  Letterbox letterbox_;
  bool barsDue_ = true;  // the bars still have to be painted
};

SDL_Surface* SurfacePresenter::target() {
  if (window_surface_ == nullptr) {
    window_surface_ = SDL_GetWindowSurface(window_);
    if (window_surface_ == nullptr) failSdl("cannot draw into the window");
    staging_.reset();
    if (!takesOurPixels(*window_surface_->format)) {
      staging_.reset(SDL_CreateRGBSurfaceWithFormat(0, window_surface_->w, window_surface_->h, 32,
                                                    SDL_PIXELFORMAT_RGB888));
      if (!staging_) failSdl("cannot draw into the window");
    }
    blit_.setOpaqueBits(staging_ ? 0 : window_surface_->format->Amask);
    barsDue_ = true;
  }
  return staging_ ? staging_.get() : window_surface_;
}

void SurfacePresenter::fillBars(SDL_Surface* target) {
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

void SurfacePresenter::present(const Bitmap& surface) {
  if (surface.empty()) return;
  SDL_Surface* into = target();
  const Letterbox fitted = Letterbox::fit(surface.width(), surface.height(), into->w, into->h);
  if (!sameRect(fitted.view, letterbox_.view)) barsDue_ = true;  // a new back-surface size moves the bars
  letterbox_ = fitted;

  if (SDL_MUSTLOCK(into)) SDL_LockSurface(into);
  blit_.draw(surface, static_cast<std::uint32_t*>(into->pixels), into->pitch / 4, letterbox_.view);
  if (SDL_MUSTLOCK(into)) SDL_UnlockSurface(into);
  const bool sendWhole = barsDue_ || !sendViewOnly_;
  if (barsDue_) fillBars(into);
  barsDue_ = false;

  const SDL_Rect view = toSdl(letterbox_.view);
  if (staging_) {
    SDL_Rect place = view;
    SDL_BlitSurface(into, sendWhole ? nullptr : &view, window_surface_, sendWhole ? nullptr : &place);
  }
  if (sendWhole) {
    SDL_UpdateWindowSurface(window_);
  } else {
    SDL_UpdateWindowSurfaceRects(window_, &view, 1);
  }
}

}  // namespace

std::unique_ptr<Presenter> makeSurfacePresenter(SDL_Window* window) {
  return std::make_unique<SurfacePresenter>(window, false);
}

std::unique_ptr<Presenter> makeViewOnlySurfacePresenter(SDL_Window* window) {
  return std::make_unique<SurfacePresenter>(window, true);
}

}  // namespace vx
