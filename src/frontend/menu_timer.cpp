#include "frontend/menu_timer.h"

#include "frontend/placeholder_screen.h"

namespace vx {

void menutimerTimer(TForm1& form) { drawPlaceholderScreen(form); }

}  // namespace vx
