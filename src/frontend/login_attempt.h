#pragma once
// One login: an existing profile with its password, a reserved login, or a
// new profile, each told by messages beside the fields with their sounds and
// pauses. A granted login reads the profile and opens the main menu.
#include "state/form.h"

namespace vx {

// The login screen's font: orange "haettenschweiler" 20 on a black brush.
void useLoginFont(TForm1& form);
// Runs the login for the user name and password typed; a name that cannot be
// a file name, or a profile file that cannot be read, is refused with a
// notice under the frame and the login screen stays.
void loginAttempt(TForm1& form);

}  // namespace vx
