#pragma once
// The login screen (FrontEndState 2): user name and password, login, profile creation and the reserved logins.
#include "state/form.h"

namespace vx {

void loginTick(TForm1& form);
// Draws the labels, the login frame, the two fields and any refusal notice
// over what is already on the back surface, and shows the frame.
void prekreslilogin(TForm1& form);

}  // namespace vx
