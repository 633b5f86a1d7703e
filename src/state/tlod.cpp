/*
 * Builds a ship record at a given heading, opacity and position, already set to travel the way it
 * faces.
 */
#include "state/tlod.h"

namespace vx {

Tlod::Tlod(byte heading, byte opacity, double x, double y)
    : heading(heading), opacity(opacity), desiredHeading(heading), x(x), y(y) {}

}  // namespace vx
