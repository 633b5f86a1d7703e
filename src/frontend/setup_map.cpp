#include "frontend/setup_map.h"

namespace vx {

void setupMapTick(TForm1&) {}

}  // namespace vx
