#include "weapons/bioship_weapon.h"

namespace vx {

void bioshipWeapon(TForm1&, int) {}

}  // namespace vx
