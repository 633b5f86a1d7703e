/*
 * Draws the foot of the main menu. First comes the rank insignia, chosen by rankFor from
 * StandingPrestige. Then prestige, the rank title with the upper-cased user name, both fleet
 * ratings and the version plate are written on one canvas. The canvas uses a clear brush and is
 * released at the end.
 */
#include "frontend/menu_status.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "frontend/menu_layout.h"
#include "frontend/rank_table.h"

namespace vx {

namespace {

// Upper-rank insignia are drawn 3 pixels higher than lower-rank ones.
constexpr int kLowerRankTop = 701, kUpperRankTop = 698;
// The ImageListPanel item of the upper-rank insignia sheet; a rank drawn from it takes
// kUpperRankTop.
constexpr int kUpperRankItem = 43;
constexpr TColor kPrestigeColour = rgbColor(255, 196, 92);
constexpr TColor kRankColour = rgbColor(236, 250, 255);
constexpr TColor kRatingColour = rgbColor(150, 190, 255);
constexpr menu::Spot kVersionText{870, 670};
constexpr TColor kVersionPlate = 16754769;

std::string upperCase(std::string text) {
  // Each char is passed as unsigned char, since std::toupper on a negative char value is
  // undefined.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return text;
}

void drawPrestige(TForm1& form, Canvas& canvas) {
  canvas.font = {"haettenschweiler", 16, kPrestigeColour, false, false};
  canvas.textOut(menu::kPrestigeText.x, menu::kPrestigeText.y, "  PRESTIGE   " + std::to_string(form.Prestige));
}

void drawRankTitle(TForm1& form, Canvas& canvas) {
  const Rank& rank = rankFor(form.StandingPrestige);
  canvas.font = {"haettenschweiler", 15, kRankColour, false, false};
  // Each rank supplies its own x for the title, so only the y comes from the layout.
  canvas.textOut(rank.titleX, menu::kRankText.y, std::string(rank.title) + "     " + upperCase(form.UserEdit.text));
}

void drawFleetRatings(TForm1& form, Canvas& canvas) {
  canvas.font = {"haettenschweiler", 13, kRatingColour, false, false};
  // Standing prestige minus the spendable budget: with 1000 standing and 300 left, the rating
  // shows 700.
  const int ownFleet = form.StandingPrestige - form.Prestige;  // what the player's fleet costs
  canvas.textOut(menu::kFleetRating[0].x, menu::kFleetRating[0].y, "Fleet rating : " + std::to_string(ownFleet));
  canvas.textOut(menu::kFleetRating[1].x, menu::kFleetRating[1].y,
                 "Fleet rating : " + std::to_string(form.EnemyRating));
}

void drawVersion(Canvas& canvas) {
  canvas.font = {"haettenschweiler", 9, colors::black, false, false};
  // The version line alone gets a solid plate behind it, which is why it is drawn last.
  canvas.brush = {kVersionPlate, BrushStyle::Solid};
  canvas.textOut(kVersionText.x, kVersionText.y, " Version : 1.2ENG - 13.5.");
}

}  // namespace

void drawRankInsignia(TForm1& form, int x, int y) {
  const Rank& rank = rankFor(form.StandingPrestige);
  form.ImageListPanel[rank.insigniaItem].draw(form.Draw.surface(), x, y, rank.insigniaPattern);
}

void drawMenuStatus(TForm1& form) {
  const bool upperRank = rankFor(form.StandingPrestige).insigniaItem == kUpperRankItem;
  // Only the y depends on which insignia sheet the rank uses; the x is the same for both.
  drawRankInsignia(form, menu::kRankInsignia.x, upperRank ? kUpperRankTop : kLowerRankTop);
  Canvas& canvas = form.Draw.canvas();
  canvas.brush.style = BrushStyle::Clear;
  drawPrestige(form, canvas);
  drawRankTitle(form, canvas);
  drawFleetRatings(form, canvas);
  drawVersion(canvas);
  canvas.release();
}

}  // namespace vx
