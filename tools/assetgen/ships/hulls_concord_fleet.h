#pragma once
// The Concord yards: pale, clean hulls built along a long spine, with swept
// fins, paired engine pods, blue trim and rows of windows.
#include "assetgen/ships/hulls_concord_blueprint.h"

namespace vx::assetgen::ships::concord::fleet {

// Fittings the Concord hulls share.
// A pair of armoured engine pods, each a cylinder with a drive at its aft end.
void addPods(Blueprint& b, double xFore, double xAft, double y, double radius);
// A glazed bridge canopy.
void addBridge(Blueprint& b, Vec2 at, double rx, double ry);
// A painted line and its mirror image across the keel.
void addTrimPair(Blueprint& b, const Polyline& starboard, double width);
// Windows down both flanks.
void addWindowRows(Blueprint& b, double xFore, double xAft, double y, int count);
// Red to port, green to starboard.
void addNavLights(Blueprint& b, Vec2 starboard);

Blueprint fighter();
Blueprint scout();
Blueprint frigate();
Blueprint strikeFrigate();
Blueprint transport();
Blueprint destroyer();
Blueprint patrol();
Blueprint assault();
Blueprint lightCruiser();
Blueprint support();
Blueprint defenceCruiser();
Blueprint heavyCruiser();
Blueprint explorer();
Blueprint siege();
Blueprint battleship();
Blueprint carrier();
Blueprint advanced();
Blueprint flagship();
Blueprint starbase();
Blueprint fortress();

}  // namespace vx::assetgen::ships::concord::fleet
