#include "frontend/intro.h"

#include "frontend/placeholder_screen.h"

namespace vx {

void introTick(TForm1& form) { drawPlaceholderScreen(form); }

}  // namespace vx
