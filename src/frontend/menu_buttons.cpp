/*
 * Draws the menu's push buttons and reports which one a left click hit. Each button's picture
 * index names its resting image, and the next index holds its lit image. A button is lit while the
 * pointer is over its hit area, and the four mode buttons also stay lit while SetupMode equals
 * their mode. Drawing and hit-testing both walk the same table. The hit area is separate from the
 * drawn place.
 */
#include "frontend/menu_buttons.h"

#include <array>

#include "frontend/hit_area.h"
#include "frontend/menu_layout.h"

namespace vx {

namespace {

struct MenuButton {
  MenuCommand command;
  // For example, Add rests as 17 and lights as 18. Index 31, between Exit's 30 and Effects's 32,
  // is the column bar.
  int picture;  // resting form in ImageListPomObr; the highlighted form follows it
  menu::Place place;
  HitArea hit;
};

constexpr std::array<MenuButton, 13> kButtons = {{
    {MenuCommand::Add, 17, menu::kAddButton, {2, 127, 375, 391}},
    {MenuCommand::Target, 19, menu::kTargetButton, {2, 127, 395, 411}},
    {MenuCommand::Remove, 21, menu::kRemoveButton, {2, 127, 415, 431}},
    {MenuCommand::Autotarget, 23, menu::kAutoTargetButton, {2, 127, 435, 451}},
    {MenuCommand::Reset, 25, menu::kResetButton, {2, 127, 455, 471}},
    {MenuCommand::Start, 27, menu::kStartButton, {2, 127, 495, 511}},
    {MenuCommand::Exit, 29, menu::kExitButton, {2, 127, 515, 531}},
    {MenuCommand::Effects, 32, menu::kEffectsButton, {20, 175, 736, 751}},
    {MenuCommand::Sounds, 34, menu::kSoundsButton, {205, 361, 736, 751}},
    {MenuCommand::Prev, 36, menu::kPrevButton, {391, 513, 736, 751}},
    {MenuCommand::Next, 38, menu::kNextButton, {601, 735, 736, 751}},
    {MenuCommand::SaveBattle, 40, menu::kSaveBattleButton, {748, 872, 736, 751}},
    {MenuCommand::Stats, 42, menu::kStatsButton, {748, 871, 706, 721}},
}};
constexpr int kColumnBarPicture = 31;  // the plate between reset and start

// Non-mode buttons get mode 0, so they light only under the pointer, whatever SetupMode holds.
bool lit(const TForm1& form, const MenuButton& button) {
  const int mode = setupModeOf(button.command);
  return (mode != 0 && form.SetupMode == mode) || button.hit.contains(form.MouseX, form.MouseY);
}

}  // namespace

int setupModeOf(MenuCommand command) {
  switch (command) {
    case MenuCommand::Add: return 1;
    case MenuCommand::Target: return 2;
    case MenuCommand::Remove: return 3;
    case MenuCommand::Autotarget: return 4;
    default: return 0;
  }
}

void drawMenuButtons(TForm1& form) {
  Bitmap& surface = form.Draw.surface();
  // Every button is redrawn each frame, choosing its resting or lit image.
  for (const MenuButton& button : kButtons)
    form.ImageListPomObr[button.picture + (lit(form, button) ? 1 : 0)].draw(surface, button.place.x, button.place.y, 0);
  form.ImageListPomObr[kColumnBarPicture].draw(surface, menu::kColumnBar.x, menu::kColumnBar.y, 0);
}

std::optional<MenuCommand> clickedMenuButton(const TForm1& form) {
  if (!form.LeftClick) return std::nullopt;
  // Table order decides which button is reported if hit areas overlap.
  for (const MenuButton& button : kButtons)
    if (button.hit.contains(form.MouseX, form.MouseY)) return button.command;
  return std::nullopt;
}

}  // namespace vx
