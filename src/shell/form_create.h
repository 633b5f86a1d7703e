#pragma once
#include "state/form.h"

namespace vx {

// The form's creation: prepares the menu and starts the front end.
void FormCreate(TForm1& form);

}  // namespace vx
