#pragma once
// The login screen (FrontEndState 2): user name and password, login, profile creation and the reserved logins.
#include "state/form.h"

namespace vx {

void loginTick(TForm1& form);

}  // namespace vx
