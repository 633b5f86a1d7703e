#include "hud/targeting_indicator.h"

namespace vx {

void zamerovaciukazatel(TForm1&) {}

}  // namespace vx
