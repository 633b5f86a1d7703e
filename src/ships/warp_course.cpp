/*
 * Moves a ship's heading one step toward a course, snapping within a step, and returns the signed
 * change.
 */
#include "ships/warp_course.h"

#include <cstdlib>

namespace vx {

int steerToCourse(Tlod& ship, int course, int step) {
  const int heading = ship.heading;
  int next = heading;
  if (heading > course) next -= step;
  if (heading < course) next += step;
  if (std::abs(next - course) < step) next = course;
  ship.heading = byte(next);
  return next - heading;
}

}  // namespace vx
