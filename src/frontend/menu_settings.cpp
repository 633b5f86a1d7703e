/*
 * Steps and shows the menu's two settings. Each step advances its level with wraparound, acts on
 * the new level, then writes both levels to the player's settings file through saveSettings.
 * drawSettingWords writes the current level words onto the effects and sound buttons with a clear
 * brush, then restores a solid one.
 */
#include "frontend/menu_settings.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/info_panel.h"
#include "frontend/menu_layout.h"
#include "frontend/menu_sound.h"
#include "frontend/profile_files.h"
#include "state/sound_level.h"

namespace vx {

namespace {

// Indexed by EffectsLevel; its size sets the wrap in stepEffectsLevel.
constexpr std::array<std::string_view, 4> kEffectsWords = {"OFF", "MIN", "MED", "MAX"};
// Five words, so SoundLevel wraps from 4 back to 0.
constexpr std::array<std::string_view, 5> kSoundWords = {"OFF", "25%", "50%", "75%", "100%"};
constexpr TColor kWordColour = rgbColor(236, 250, 255);

const std::string kMapObjectsLine = "There will be objects like planets or nebulaes on the map";
const std::string kLoadingTimeLine = "This may slow down the loading time.";

// Gives the info-panel lines for an effects level; level 0 and any value outside 1 to 3 give the
// single deactivated line.
std::vector<std::string> effectsLevelLines(int level) {
  switch (level) {
    case 1: return {kMapObjectsLine, kLoadingTimeLine};
    case 2:
      return {kMapObjectsLine, kLoadingTimeLine, "Elementary smoke effects are activated.",
              "Game speed should not be affected."};
    case 3:
      return {kMapObjectsLine, kLoadingTimeLine, "Advanced smoke effects are activated.",
              "Game speed may be slower in some moments."};
    default: return {"All effects are deactivated."};
  }
}

// The word of a level; a level outside the table (a hand-edited settings
// file) shows as the highest.
template <std::size_t N>
std::string_view levelWord(const std::array<std::string_view, N>& words, int level) {
  // A sound level of 7 clamps to index 4 and shows "100%"; a negative level clamps to 0 and shows
  // OFF.
  return words[std::size_t(std::clamp(level, 0, int(N) - 1))];
}

// Centred in the right part of its button, which the art leaves plain for it.
void drawWord(Canvas& canvas, const menu::Place& button, int top, std::string_view word) {
  // The word's centre sits half of kLevelWordWidth inside the button's right edge. For the effects
  // button that is 19 + 157 = 176 minus 20, so x 156.
  const int centre = button.right() - menu::kLevelWordWidth / 2;
  canvas.textOut(centre - canvas.textWidth(word) / 2, top, word);
}

}  // namespace

void stepEffectsLevel(TForm1& form) {
  playMenuSound(form, "confirm");
  // From 3 the step gives 4 % 4 = 0, back to OFF.
  form.EffectsLevel = byte((form.EffectsLevel + 1) % kEffectsWords.size());
  showInfoLines(form, effectsLevelLines(form.EffectsLevel));
  saveSettings(form);
}

void stepSoundLevel(TForm1& form) {
  form.SoundLevel = byte((form.SoundLevel + 1) % kSoundWords.size());
  applySoundLevel(form);
  playMenuSound(form, "confirm");  // after the change, so the click answers at the new setting
  saveSettings(form);
}

void drawSettingWords(TForm1& form) {
  Canvas& canvas = form.Draw.canvas();
  canvas.font = {"haettenschweiler", 15, kWordColour, false, false};
  canvas.brush.style = BrushStyle::Clear;
  drawWord(canvas, menu::kEffectsButton, menu::kEffectsLevelText.y, levelWord(kEffectsWords, form.EffectsLevel));
  drawWord(canvas, menu::kSoundsButton, menu::kSoundLevelText.y, levelWord(kSoundWords, form.SoundLevel));
  // Back to a solid brush, so later text on this canvas gets a filled background again.
  canvas.brush.style = BrushStyle::Solid;
  canvas.release();
}

}  // namespace vx
