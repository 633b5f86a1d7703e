/*
 * Turns a sound's distance from ship 1, scaled by zoom, into extra attenuation, and plays the
 * sound quieter the farther away it is.
 */
#include "weapons/weapon_sounds.h"

#include <algorithm>
#include <cmath>

#include "state/rounding.h"

namespace vx {

int distanceVolume(const TForm1& form, double x, double y, double divisor) {
  const Tlod& ship1 = form.Ships[1];
  // At zoom 2 a point 300 units away scores 600 with the default divisor; the cap keeps the extra
  // attenuation at 6000 or less.
  return std::min(6000, roundToInt(std::hypot(x - ship1.x, y - ship1.y) * form.ZoomLevel / divisor));
}

void playAtDistance(TForm1& form, std::string_view sound, double x, double y) {
  if (form.SoundOn) form.DXWaveList1.play(sound, -form.SoundAttenuation - distanceVolume(form, x, y));
}

}  // namespace vx
