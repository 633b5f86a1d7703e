#include "frontend/menu_battle_name.h"

#include "frontend/menu_layout.h"

namespace vx {

namespace {

constexpr int kFieldWidth = 143, kFieldHeight = 21;  // to the screen edge
constexpr TColor kFieldTextColour = 11161680;
constexpr TColor kScenarioNameColour = rgbColor(255, 196, 92);

}  // namespace

void designBattleNameField(EditField& field) {
  field.left = menu::kBattleNameField.x;
  field.top = menu::kBattleNameField.y;
  field.width = kFieldWidth;
  field.height = kFieldHeight;
  field.textColor = kFieldTextColour;
  field.fontSize = 11;  // the hint fits between the field's left edge and the screen's
  field.text = "Set battle name";
  field.selectOnFocus = true;  // the first key typed replaces the hint
}

void showBattleNameField(TForm1& form) {
  form.UserEdit.visible = false;
  form.PasswordEdit.visible = false;
  form.Edit1.visible = true;
}

void drawScenarioName(TForm1& form) {
  Canvas& canvas = form.Draw.canvas();
  canvas.font = {"haettenschweiler", 15, kScenarioNameColour, false, false};
  canvas.brush.style = BrushStyle::Clear;
  canvas.textOut(menu::kBattleNameText.x, menu::kBattleNameText.y, form.ScenarioName);
  canvas.brush.style = BrushStyle::Solid;
  canvas.release();
}

}  // namespace vx
