#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/sdl/sdl_presenter.h"

namespace vx {

namespace {

constexpr int kTrialFrames = 12;
constexpr int kWarmUpFrames = 2;  // first uploads and buffer set-up, not counted
// A way is judged by its lower quartile: other programs on a busy machine
// only ever add time, so the quicker frames show the way's own cost best.
constexpr int kJudgedFrame = kWarmUpFrames + (kTrialFrames - kWarmUpFrames) / 4;

using PresenterMaker = std::unique_ptr<Presenter> (*)(SDL_Window*);
// The window surface first: it is ready at once, so the first frame is not kept
// waiting for a renderer to start.
constexpr PresenterMaker kCandidates[] = {makeSurfacePresenter, makeViewOnlySurfacePresenter,
                                          makeTexturePresenter};

struct Trial {
  std::size_t candidate;
  std::string name;
  double frameMs;
};

class MeasuringPresenter final : public Presenter {
 public:
  explicit MeasuringPresenter(SDL_Window* window) : window_(window) { startTrial(0); }

  void present(const Bitmap& surface) override {
    if (settled_) {
      current_->present(surface);
      return;
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    current_->present(surface);
    const Uint64 ticks = SDL_GetPerformanceCounter() - start;
    frameMs_.push_back(double(ticks) * 1000 / double(SDL_GetPerformanceFrequency()));
    letterbox_ = current_->letterbox();
    if (int(frameMs_.size()) == kTrialFrames) endTrial();
  }

  void windowChanged() override { current_->windowChanged(); }
  void showAgain() override { current_->showAgain(); }
  // Kept across the switches, while the next way has shown nothing yet.
  const Letterbox& letterbox() const override { return settled_ ? current_->letterbox() : letterbox_; }
  std::string name() const override { return current_->name(); }

 private:
  // Starts the first candidate from `from` on that this machine has.
  void startTrial(std::size_t from) {
    current_.reset();  // a renderer and the window surface do not share a window
    for (candidate_ = from; candidate_ < std::size(kCandidates); ++candidate_) {
      current_ = kCandidates[candidate_](window_);
      if (current_) return;
    }
  }

  void endTrial() {
    std::nth_element(frameMs_.begin() + kWarmUpFrames, frameMs_.begin() + kJudgedFrame, frameMs_.end());
    trials_.push_back({candidate_, current_->name(), frameMs_[kJudgedFrame]});
    frameMs_.clear();
    startTrial(candidate_ + 1);
    if (current_) return;
    settle();
  }

  void settle() {
    const Trial& best = *std::min_element(trials_.begin(), trials_.end(),
                                          [](const Trial& a, const Trial& b) { return a.frameMs < b.frameMs; });
    current_.reset();
    current_ = kCandidates[best.candidate](window_);
    if (!current_) current_ = makeSurfacePresenter(window_);
    settled_ = true;
    std::string others;
    for (const Trial& trial : trials_)
      if (trial.candidate != best.candidate) others += "; " + trial.name + " " + formatMs(trial.frameMs);
    std::fprintf(stderr, "vexlor: frames shown through %s (%s a frame%s)\n", best.name.c_str(),
                 formatMs(best.frameMs).c_str(), others.c_str());
  }

  static std::string formatMs(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f ms", ms);
    return text;
  }

  SDL_Window* window_;
  std::unique_ptr<Presenter> current_;
  std::size_t candidate_ = 0;
  std::vector<double> frameMs_;
  std::vector<Trial> trials_;
  Letterbox letterbox_;
  bool settled_ = false;
};

}  // namespace

std::unique_ptr<Presenter> makeMeasuringPresenter(SDL_Window* window) {
  return std::make_unique<MeasuringPresenter>(window);
}

}  // namespace vx
