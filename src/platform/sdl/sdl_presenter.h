#pragma once
// How a finished back surface reaches the window. Two ways exist: SDL's
// accelerated renderer (a streaming texture the GPU scales) and our own
// conversion into the window surface. Which is faster depends on the machine,
// so the first frames try each and the rest go through the winner.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "platform/sdl/sdl_letterbox.h"

namespace vx {

class Presenter {
 public:
  virtual ~Presenter() = default;
  virtual void present(const Bitmap& surface) = 0;
  // The window changed size or mode: buffers and bars are set up again.
  virtual void windowChanged() = 0;
  // The window system lost the window's contents: show the last frame again.
  virtual void showAgain() = 0;
  // Where the last frame sat in the window, for mapping the mouse.
  virtual const Letterbox& letterbox() const = 0;
  virtual std::string name() const = 0;
};

[[noreturn]] void failSdl(const std::string& what);

// Our conversion into the window surface; works on every machine. The first
// sends the whole window each frame, the second only the letterboxed view.
std::unique_ptr<Presenter> makeSurfacePresenter(SDL_Window* window);
std::unique_ptr<Presenter> makeViewOnlySurfacePresenter(SDL_Window* window);
// A texture scaled by an accelerated renderer; nullptr where there is none.
std::unique_ptr<Presenter> makeTexturePresenter(SDL_Window* window);
// Shows the first frames through each way in turn, then keeps the quicker
// one and says on stderr which it chose and what each cost.
std::unique_ptr<Presenter> makeMeasuringPresenter(SDL_Window* window);

}  // namespace vx
