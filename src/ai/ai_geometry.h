#pragma once
// What a captain measures: shares left, distances, bearings; and how it turns.
#include "state/form.h"

namespace vx {

// Unrounded shares left, in per cent; 0 for a shield the ship does not have.
double hullShare(const Tlod& ship);
double shieldShare(const Tlod& ship, int shield);

double distanceBetween(const Tlod& a, const Tlod& b);
// A distance of `units` at the widest view, shrunk by the zoom like every length.
double mapUnits(const TForm1& form, double units);

// Bearing of a point from the ship, relative to its heading, in 0..256.
double relativeBearingTo(const Tlod& ship, double x, double y);
// Bearing of `ship` as seen from `from`, relative to the heading of `from`.
double bearingSeenFrom(const Tlod& from, const Tlod& ship);

// Every turn a captain makes also swings its hit marker round with it.
void turnBy(Tlod& ship, int steps);
// Towards a point at relative bearing r; within 4 steps of dead ahead the
// heading holds.
void turnTowards(Tlod& ship, double r);
// Away from it.
void turnAway(Tlod& ship, double r);

// The volume a captain's "warpin" is heard at by ship 1.
int warpVolume(const TForm1& form, const Tlod& ship);

}  // namespace vx
