#include "weapons/projectile_sprite.h"

#include "state/rounding.h"

namespace vx {

void drawProjectile(TForm1& form, int image, MapPoint at, int width, int height, int angle) {
  // Every projectile of every ship comes here each tick: unseen, none is placed.
  if (!form.Draw.drawingEnabled() || image < 0 || image >= form.ImageListParticles.count()) return;
  form.ImageListParticles[image].drawRotate(form.Draw.surface(), roundToInt(at.x), roundToInt(at.y), width, height,
                                            0, angle);
}

}  // namespace vx
