#include "weapons/projectile_sprite.h"

#include "state/rounding.h"

namespace vx {

void drawProjectile(TForm1& form, int image, MapPoint at, int width, int height, int angle) {
  if (image < 0 || image >= form.ImageListParticles.count()) return;
  form.ImageListParticles[image].drawRotate(form.Draw.surface(), roundToInt(at.x), roundToInt(at.y), width, height,
                                            0, angle);
}

}  // namespace vx
