/*
 * Runs the login screen one tick at a time. On the screen's first tick the two fields are placed
 * and shown. Each tick then handles typing, paints the screen black, sets the login font and has
 * prekreslilogin draw and flip the frame. Escape leaves to FrontEndState 4. Enter, or a click on
 * the login button, runs loginAttempt unless the user name is empty. Any messages of the attempt
 * are drawn over the frame that was just flipped.
 */
#include "frontend/login_screen.h"

#include <algorithm>

#include "assets/asset_tables.h"
#include "frontend/edit_fields.h"
#include "frontend/login_attempt.h"
#include "frontend/menu_layout.h"
#include "frontend/screen_clock.h"

namespace vx {

namespace {

constexpr TColor kFieldText = 11161680;
constexpr TColor kNoticeRed = 255;
// The notice sits 24 pixels below the bottom of the login frame's left piece.
constexpr int kNoticeTop = menu::kLoginLeft.bottom() + 24;

void placeField(EditField& field, const menu::Place& place) {
  field.left = place.x;
  field.top = place.y;
  field.width = place.width;
  field.height = place.height;
  field.textColor = kFieldText;
}

void setUpFields(TForm1& form) {
  placeField(form.UserEdit, menu::kUserNameField);
  placeField(form.PasswordEdit, menu::kPasswordField);
  form.PasswordEdit.masked = true;
  // The password field is set to lower case, so the password loginAttempt compares is in lower
  // case.
  form.PasswordEdit.lowerCase = true;
  form.UserEdit.visible = form.PasswordEdit.visible = true;
  form.Edit1.visible = false;
}

void drawNotice(TForm1& form) {
  if (form.LoginNotice.empty()) return;
  Canvas& canvas = form.Draw.canvas();
  // The current font is saved and restored, so the text drawn after the notice keeps the login
  // font.
  const CanvasFont font = canvas.font;
  canvas.font = {"default", 11, kNoticeRed, false, false};
  // The notice is centred on the screen width. For example, a 400 pixel notice on a 1024 pixel
  // screen starts at x 312.
  canvas.textOut((form.ScreenWidth - canvas.textWidth(form.LoginNotice)) / 2, kNoticeTop, form.LoginNotice);
  canvas.font = font;
}

bool loginButtonClicked(const TForm1& form) {
  const menu::Place& button = menu::kLoginButton;
  // Bounds are half-open: x from button.x up to but not including right().
  return form.LeftClick && form.MouseX >= button.x && form.MouseX < button.right() && form.MouseY >= button.y &&
         form.MouseY < button.bottom();
}

}  // namespace

void prekreslilogin(TForm1& form) {
  Canvas& canvas = form.Draw.canvas();
  canvas.textOut(menu::kUserNameLabel.x, menu::kUserNameLabel.y, "USERNAME");
  canvas.textOut(menu::kPasswordLabel.x, menu::kPasswordLabel.y, "PASSWORD");
  drawNotice(form);
  // The canvas is released before the image lists draw on the surface.
  canvas.release();
  // Drawing stops at the smaller of the loaded pieces and the placement table, which is zero once
  // enterProfile has cleared the list.
  const int pieces = std::min(form.ImageListLogin.count(), int(assets::kLoginPieces.size()));
  for (int i = 0; i < pieces; ++i) {
    const auto& piece = assets::kLoginPieces[std::size_t(i)];
    form.ImageListLogin[i].draw(form.Draw.surface(), piece.x, piece.y, 0);
  }
  drawEditFields(form);
  form.Draw.flip();
}

void loginTick(TForm1& form) {
  if (beginScreenTick(form)) setUpFields(form);
  // Each character typed this tick gets its own beep.
  for (int typed = editFieldsTick(form); typed > 0; --typed) form.DXWaveList1.play("Beep", 0);

  form.Draw.fill(colors::black);
  useLoginFont(form);
  prekreslilogin(form);

  if (screenKey(form, Key::Esc)) {
    form.DXWaveList1.play("Confirm", 0);
    form.FrontEndState = 4;
  } else if (screenKey(form, Key::Enter) || loginButtonClicked(form)) {
    if (form.UserEdit.text.empty()) {
      form.DXWaveList1.play("Notavailable", 0);
    } else {
      loginAttempt(form);
    }
  }
  // The click is consumed, so a single click never acts on two ticks.
  form.LeftClick = 0;
}

}  // namespace vx
