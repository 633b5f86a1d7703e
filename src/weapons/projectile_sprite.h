#pragma once
// Torpedoes and pulse bolts are particle pictures drawn rotated on the battle surface.
#include "state/form.h"
#include "weapons/fire_control.h"

namespace vx {

// Picture `image` of ImageListParticles, width x height, turned by `angle`
// (256 steps) and centred on the projectile. A ship definition naming a
// picture that is not loaded draws nothing.
void drawProjectile(TForm1& form, int image, MapPoint at, int width, int height, int angle);

}  // namespace vx
