#include "frontend/login_screen.h"

#include "frontend/placeholder_screen.h"

namespace vx {

void loginTick(TForm1& form) { drawPlaceholderScreen(form); }

}  // namespace vx
