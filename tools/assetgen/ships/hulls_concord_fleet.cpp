/*
 * Builds the Concord fittings shared by all the hull builders, and the table of Concord drafts.
 * Apart from addBridge, which sits on the keel, each helper takes the starboard side and adds
 * matching items at plus and minus y, through addPair, flipped or explicit sign loops.
 * kConcordYard pairs each asset name with its builder function and the Concord livery, and
 * concordYard hands the table out as a span in table order, which differs from the header's order.
 */
#include "assetgen/ships/hulls_concord_fleet.h"

#include "assetgen/ships/hulls_concord_yards.h"

namespace vx::assetgen::ships::concord {

namespace fleet {

// The pod goes through addPair and the trim through addTrimPair, while the two nozzles are added
// one by one at +y and -y. The relief values are 1.2 and 1.0 times the radius. Example: frigate's
// call addPods(b, -0.1, -0.46, 0.25, 0.045) puts the trim band at x = -0.199, spanning y 0.214 to
// 0.286, and drives of radius 0.038 at x = -0.46.
void addPods(Blueprint& b, double xFore, double xAft, double y, double radius) {
  b.addPair({capsule(xFore, xAft, y, radius), Tone::Armour, 1.2 * radius, radius});
  // A trim band just behind the pod's nose.
  const double band = xFore - 2.2 * radius;
  addTrimPair(b, {{band, y - 0.8 * radius}, {band, y + 0.8 * radius}}, 0.5 * radius);
  for (const double side : {1.0, -1.0}) b.add(Nozzle{{xAft, side * y}, 0.85 * radius});
}

void addBridge(Blueprint& b, Vec2 at, double rx, double ry) {
  b.add(Plate{ellipse(at, rx, ry, 16), Tone::Glass, 0.6 * ry, 0.8 * ry, Trace::None});
}

void addTrimPair(Blueprint& b, const Polyline& starboard, double width) {
  b.add(Stripe{starboard, Tone::Trim, width});
  b.add(Stripe{flipped(starboard), Tone::Trim, width});
}

void addWindowRows(Blueprint& b, double xFore, double xAft, double y, int count) {
  b.add(Windows{{xFore, y}, {xAft, y}, count});
  b.add(Windows{{xFore, -y}, {xAft, -y}, count});
}

void addNavLights(Blueprint& b, Vec2 starboard) {
  b.add(Lamp{starboard, LampKind::Starboard});
  b.add(Lamp{flipped(starboard), LampKind::Port});
}

}  // namespace fleet

namespace {

using namespace fleet;

constexpr Draft kConcordYard[] = {
    {"concord.frigate", frigate, &kConcordLivery},
    {"concord.destroyer", destroyer, &kConcordLivery},
    {"concord.lightcruiser", lightCruiser, &kConcordLivery},
    {"concord.heavycruiser", heavyCruiser, &kConcordLivery},
    {"concord.starbase", starbase, &kConcordLivery},
    {"concord.battleship", battleship, &kConcordLivery},
    {"concord.scout", scout, &kConcordLivery},
    {"concord.defencecruiser", defenceCruiser, &kConcordLivery},
    {"concord.carrier", carrier, &kConcordLivery},
    {"concord.assault", assault, &kConcordLivery},
    {"concord.strikefrigate", strikeFrigate, &kConcordLivery},
    {"concord.support", support, &kConcordLivery},
    {"concord.flagship", flagship, &kConcordLivery},
    {"concord.fighter", fighter, &kConcordLivery},
    {"concord.patrol", patrol, &kConcordLivery},
    {"concord.explorer", explorer, &kConcordLivery},
    {"concord.siege", siege, &kConcordLivery},
    {"concord.fortress", fortress, &kConcordLivery},
    {"concord.advanced", advanced, &kConcordLivery},
    {"concord.transport", transport, &kConcordLivery},
};

}  // namespace

// The array has static storage, so the returned span stays valid for the whole run.
std::span<const Draft> concordYard() { return kConcordYard; }

}  // namespace vx::assetgen::ships::concord
