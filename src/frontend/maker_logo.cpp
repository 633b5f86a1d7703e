/*
 * Draws one stage of the studio mark on the back surface, with each helper keyed only on the stage
 * number. Orbits appear one per stage for stages 1 to 3. Stage 4 shows a white spark, and from
 * stage 5 the studio letter replaces it. Planets flash at stage 6 and then move one step per
 * stage. Stages 7 to 12 spell out a growing prefix of the studio name. Stage 13 keeps the planets
 * where stage 12 left them, drops the spelt name and draws the studio picture in its place.
 */
#include "frontend/maker_logo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace vx {

namespace {

constexpr TColor kOrbitColour = 11010216;
constexpr TColor kLetterColour = rgbColor(236, 214, 255);
constexpr TColor kSparkColour = colors::white;
constexpr int kCentreX = 512, kCentreY = 270;
constexpr std::array<int, 3> kOrbitRadii = {42, 74, 106};
constexpr std::array<int, 3> kPlanetRadii = {7, 6, 5};
// Degrees: where each planet appears, and how far it runs per stage.
constexpr std::array<double, 3> kPlanetStart = {200, 20, 120};
// Negative steps run against the direction of positive angles.
constexpr std::array<double, 3> kPlanetStep = {-38, 24, -14};
constexpr int kFirstPlanetStage = 6, kSparkStage = 4, kLetterStage = 5, kFinished = kMakerLogoStages + 1;
constexpr const char* kStudioLetter = "Q";
constexpr const char* kStudioName = "QUILLMERE";
// Letters of the name shown from stage 7 to 12.
constexpr std::array<int, 6> kNameLetters = {2, 3, 5, 6, 8, 9};
constexpr int kNameTop = 404;
constexpr int kStudioPicture = 1;
constexpr int kStudioPictureX = 385, kStudioPictureY = 410;

void circle(Canvas& canvas, int cx, int cy, int radius) {
  // The box spans 2 * radius + 1 pixels on each axis, centred on (cx, cy).
  canvas.ellipse(cx - radius, cy - radius, cx + radius + 1, cy + radius + 1);
}

void drawOrbits(Canvas& canvas, int stage) {
  canvas.brush.style = BrushStyle::Clear;
  canvas.pen = {kOrbitColour, 3};
  // Stage 1 draws one orbit, stage 2 draws two, and stage 3 or later draws all three.
  for (int orbit = 0; orbit < 3 && orbit < stage; ++orbit) circle(canvas, kCentreX, kCentreY, kOrbitRadii[std::size_t(orbit)]);
}

void centredText(Canvas& canvas, int top, const std::string& text, int width) {
  canvas.textOut(kCentreX - width / 2, top, text);
}

void drawCentre(Canvas& canvas, int stage) {
  if (stage == kSparkStage) {
    canvas.brush = {kSparkColour, BrushStyle::Solid};
    canvas.pen = {kSparkColour, 1};
    circle(canvas, kCentreX, kCentreY, 18);
  } else if (stage >= kLetterStage) {
    canvas.brush.style = BrushStyle::Clear;
    canvas.font = {"TimesNewRoman", 40, kLetterColour, false, false};
    // The letter is centred vertically by half its measured height, as well as horizontally.
    centredText(canvas, kCentreY - canvas.textHeight(kStudioLetter) / 2, kStudioLetter,
                canvas.textWidth(kStudioLetter));
  }
}

// The planets appear as a flash, then run along their orbits a step per stage.
void drawPlanets(Canvas& canvas, int stage) {
  if (stage < kFirstPlanetStage) return;
  const bool flash = stage == kFirstPlanetStage;
  // The step count is capped at stage 12, so stage 13 draws the planets where stage 12 left them.
  const int steps = std::min(stage, kMakerLogoStages) - kFirstPlanetStage;
  for (std::size_t i = 0; i < 3; ++i) {
    // For example, planet 0 at stage 8 takes 2 steps, giving 200 - 76 = 124 degrees. That puts it
    // at x 512 - 23 = 489 and y 270 + 35 = 305, since screen y grows downward.
    const double angle = (kPlanetStart[i] + steps * kPlanetStep[i]) * std::numbers::pi / 180;
    const int x = kCentreX + int(std::lround(kOrbitRadii[i] * std::cos(angle)));
    const int y = kCentreY + int(std::lround(kOrbitRadii[i] * std::sin(angle)));
    const TColor colour = flash ? kSparkColour : kLetterColour;
    canvas.brush = {colour, BrushStyle::Solid};
    canvas.pen = {kOrbitColour, 2};
    // Planets are 3 pixels larger during the flash stage.
    circle(canvas, x, y, kPlanetRadii[i] + (flash ? 3 : 0));
  }
}

void drawName(Canvas& canvas, int stage) {
  // Only stages 7..12 pass this test, which keeps the index stage - 7 within 0..5. For example,
  // stage 9 reads entry 2, so 5 letters are shown.
  if (stage <= kFirstPlanetStage || stage >= kFinished) return;
  canvas.brush.style = BrushStyle::Clear;
  canvas.font = {"TimesNewRoman", 40, kLetterColour, false, false};
  const std::string shown = std::string(kStudioName).substr(0, std::size_t(kNameLetters[std::size_t(stage - 7)]));
  // Measured on the whole name, so the letters stay where they first appear.
  centredText(canvas, kNameTop, shown, canvas.textWidth(kStudioName));
}

}  // namespace

void drawMakerLogo(TForm1& form, int stage) {
  Canvas& canvas = form.Draw.canvas();
  drawOrbits(canvas, stage);
  drawCentre(canvas, stage);
  drawPlanets(canvas, stage);
  drawName(canvas, stage);
  // The brush is restored to Solid before release.
  canvas.brush.style = BrushStyle::Solid;
  canvas.release();
  // The picture is drawn only if the list holds at least two items.
  if (stage == kFinished && form.ImageListPanel.count() > kStudioPicture)
    form.ImageListPanel[kStudioPicture].draw(form.Draw.surface(), kStudioPictureX, kStudioPictureY, 0);
}

}  // namespace vx
