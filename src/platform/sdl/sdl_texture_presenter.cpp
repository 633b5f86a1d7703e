/*
 * Presents frames through an SDL accelerated renderer. makeTexturePresenter checks for an
 * accelerated driver and creates the renderer. present uploads the back surface into a streaming
 * RGB565 texture of the same size, fits the letterbox to the renderer's output size and draws
 * through showAgain, which clears to black and copies the texture into the view. The texture is
 * remade only when the surface size changes.
 */
#include <memory>

#include "platform/sdl/sdl_presenter.h"

namespace vx {

namespace {

struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

// True if any render driver reports acceleration; drivers whose info cannot be read are skipped.
bool hasAcceleratedRenderer() {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0) return true;
  }
  return false;
}

// The back surface goes up as an RGB565 texture as it is; the renderer scales
// it into the letterboxed view and clears the bars every frame.
class TexturePresenter final : public Presenter {
 public:
  // driver_ stays "unknown" when the info cannot be read.
  explicit TexturePresenter(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) driver_ = info.name;
  }

  void present(const Bitmap& surface) override {
    if (surface.empty()) return;
    // The first frame or a change of size replaces the texture; otherwise the same one is
    // refilled.
    if (!texture_ || textureWidth_ != surface.width() || textureHeight_ != surface.height()) makeTexture(surface);
    // The pitch is in bytes: stride pixels times two, so any row padding in the bitmap is stepped
    // over.
    SDL_UpdateTexture(texture_.get(), nullptr, surface.data(), surface.stride() * int(sizeof(Rgb565)));
    int width = 0, height = 0;
    // The output size is read every frame, so a resized window gets a new letterbox without
    // windowChanged doing anything.
    if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0) failSdl("cannot draw into the window");
    letterbox_ = Letterbox::fit(surface.width(), surface.height(), width, height);
    showAgain();
  }

  void windowChanged() override {}  // the renderer follows the window's size itself

  void showAgain() override {
    // Before the first present there is no texture and nothing to show.
    if (!texture_) return;
    const Rect& view = letterbox_.view;
    const SDL_Rect place{view.left, view.top, view.width(), view.height()};
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    // Clearing the whole target is what paints the bars black each time.
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &place);
    SDL_RenderPresent(renderer_.get());
  }

  const Letterbox& letterbox() const override { return letterbox_; }
  std::string name() const override { return "the accelerated renderer (" + driver_ + ")"; }

 private:
  void makeTexture(const Bitmap& surface) {
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                     surface.width(), surface.height()));
    if (!texture_) failSdl("cannot make the window's texture");
    textureWidth_ = surface.width();
    textureHeight_ = surface.height();
  }

  // Members are destroyed in reverse order, so texture_ goes before the renderer it belongs to.
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
  std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
  int textureWidth_ = 0, textureHeight_ = 0;
  std::string driver_ = "unknown";
  Letterbox letterbox_;
};

}  // namespace

// Returns nullptr when no accelerated driver exists or no renderer can be made; the measuring
// presenter then skips this way.
std::unique_ptr<Presenter> makeTexturePresenter(SDL_Window* window) {
  if (!hasAcceleratedRenderer()) return nullptr;
  // Nearest-neighbour scaling, as our own conversion does: no blurred pixels.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer == nullptr) return nullptr;
  return std::make_unique<TexturePresenter>(renderer);
}

}  // namespace vx
