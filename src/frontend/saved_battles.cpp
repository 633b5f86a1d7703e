#include "frontend/saved_battles.h"

namespace vx {

void loadSelectedBattle(TForm1&) {}
void saveBattle(TForm1&) {}
void resetFleetSetup(TForm1&) {}

}  // namespace vx
