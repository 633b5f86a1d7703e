#pragma once
// Bearings between points in 256 steps (0 along +x, 64 a quarter turn
// clockwise on screen) and the shield facing they strike.
namespace vx {

// Bearing from (px, py) to (qx, qy) by the beams' and captains' arcsine rule,
// unrounded, in 0..256; straight above, below, left or right come out right.
double bearingTo(double px, double py, double qx, double qy);

// `bearing` minus `heading`, brought into 0..256.
double relativeBearing(double bearing, int heading);

// The shield arc (1 fore, 2 starboard, 3 port, 4 aft) that faces a shooter at
// relative bearing z (from the target's heading); 0 exactly on a boundary
// (32, 96, 160 or 224), where nothing is struck.
int facingShield(double z);

// Bearing by the torpedoes' firing-arc rule (arccos), unrounded, for dx, dy
// from the ship to the target; 0 when they coincide.
double arcBearing(double dx, double dy);

}  // namespace vx
