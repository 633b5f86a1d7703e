/*
 * Plays the intro as timed cards, one frame per tick. The time since the screen began picks the
 * card, which is drawn over a black fill and flipped. The card list is built on the first call to
 * introCards, and both cardAt and introLength walk it, adding each hold in 10 ms steps. A skip
 * key, or the end of the total length, hands over to FrontEndState 2 with the cursor shown again.
 */
#include "frontend/intro.h"

#include <array>
#include <functional>
#include <vector>

#include "frontend/maker_logo.h"
#include "frontend/screen_clock.h"

namespace vx {

namespace {

constexpr int kStepMs = 10;  // holds are counted in 10 ms steps
// One hold per logo stage, read at index stage - 1. The array's type allows exactly
// kMakerLogoStages entries, and they sum to 880 steps.
constexpr std::array<int, kMakerLogoStages> kMakerLogoHolds = {100, 100, 100, 10, 80, 10, 100, 60, 60, 100, 60, 100};
constexpr int kClosingWaitMs = 200;
constexpr int kTitleLogo = 0;
constexpr int kTitleX = 113, kTitleY = 200;
constexpr int kPresentsX = 420, kPresentsY = 300;

struct Card {
  std::function<void(TForm1&)> draw;
  int hold;  // in 10 ms steps
};

void drawPresents(TForm1& form) {
  Canvas& canvas = form.Draw.canvas();
  canvas.brush.style = BrushStyle::Clear;
  canvas.font = {"haettenschweiler", 40, colors::white, false, false};
  canvas.textOut(kPresentsX, kPresentsY, "PRESENTS");
  canvas.brush.style = BrushStyle::Solid;
  canvas.release();
}

void drawTitle(TForm1& form) {
  if (form.ImageListPanel.count() > kTitleLogo)
    form.ImageListPanel[kTitleLogo].draw(form.Draw.surface(), kTitleX, kTitleY, 0);
}

const std::vector<Card>& introCards() {
  static const std::vector<Card> cards = [] {
    // A blank first card holds one second before stage 1 appears.
    std::vector<Card> all = {{[](TForm1&) {}, 100}};
    for (int stage = 1; stage <= kMakerLogoStages; ++stage)
      all.push_back({[stage](TForm1& form) { drawMakerLogo(form, stage); }, kMakerLogoHolds[std::size_t(stage - 1)]});
    all.push_back({[](TForm1& form) { drawMakerLogo(form, kMakerLogoStages + 1); }, 400});
    all.push_back({drawPresents, 200});
    all.push_back({drawTitle, 400});
    return all;
  }();
  return cards;
}

// The card shown at this time of the intro; none once every card was held.
const Card* cardAt(std::uint64_t ms) {
  std::uint64_t end = 0;
  for (const Card& card : introCards()) {
    // Ends accumulate: the blank card ends at 1000 ms and stage 1 at 2000 ms, so a time of 1500 ms
    // gives stage 1.
    end += std::uint64_t(card.hold * kStepMs);
    if (ms < end) return &card;
  }
  return nullptr;
}

std::uint64_t introLength() {
  std::uint64_t total = 0;
  for (const Card& card : introCards()) total += std::uint64_t(card.hold * kStepMs);
  // The holds sum to 1980 steps, so the intro lasts 20000 ms. From 19800 ms on, cardAt gives no
  // card and only black is flipped.
  return total + kClosingWaitMs;
}

void hideForIntro(TForm1& form) {
  form.backend.showCursor(false);
  form.UserEdit.visible = form.PasswordEdit.visible = form.Edit1.visible = false;
}

void endIntro(TForm1& form) {
  form.FrontEndState = 2;
  form.backend.showCursor(true);
  form.Draw.fill(colors::black);
  form.Draw.flip();
}

}  // namespace

void introTick(TForm1& form) {
  if (beginScreenTick(form)) hideForIntro(form);
  if (screenSkipKey(form)) {
    // A skip waits the same closing time that ends a full intro.
    form.loop.sleep(kClosingWaitMs);
    return endIntro(form);
  }
  const std::uint64_t now = screenTime(form);
  if (now >= introLength()) return endIntro(form);
  form.Draw.fill(colors::black);
  if (const Card* card = cardAt(now)) card->draw(form);
  form.Draw.flip();
}

}  // namespace vx
