#pragma once
// Hull blueprints of the Concord, independent and Primacy yards: a ship drawn
// in length units (bow at x = 0.5, stern at x = -0.5, starboard toward +y)
// as a stack of plates and markings, with the lines its weapons sit on. The
// same blueprint gives the hull's shape at any sprite size and its painting.
#include <numbers>
#include <variant>

#include "assetgen/ships/hull.h"

namespace vx::assetgen::ships::concord {

using Polyline = std::vector<Vec2>;

// What a plate or marking is made of; a livery colours every tone.
enum class Tone { Hull, Panel, Armour, Trim, Dark, Glass, Metal, CargoA, CargoB, CargoC, Hazard };

// How a plate shows in the wireframe: as part of the silhouette, as a
// structure line, or not at all (small fittings).
enum class Trace { Outline, Detail, None };

// A raised plate: `lift` is its height and `bevel` how far in its edges
// round off, both in length units.
struct Plate {
  Polyline points;
  Tone tone;
  double lift, bevel;
  Trace trace = Trace::Outline;
};
// Paint only: a band of `width` along a line.
struct Stripe {
  Polyline line;
  Tone tone;
  double width;
};
// A groove between plates; some liveries light it from within.
struct Seam {
  Polyline line;
};
// A row of lit windows.
struct Windows {
  Vec2 from, to;
  int count;
};
// An engine bell of `radius` whose exhaust leaves aft at `at`.
struct Nozzle {
  Vec2 at;
  double radius;
};
enum class LampKind { Port, Starboard, Beacon };
struct Lamp {
  Vec2 at;
  LampKind kind;
};
// A sensor dish, seen from above as a shallow bowl.
struct Dish {
  Vec2 at;
  double radius;
};
// A flight deck from `from` to `to` (the launch end), `width` across.
struct FlightDeck {
  Vec2 from, to;
  double width;
};
using Element = std::variant<Plate, Stripe, Seam, Windows, Nozzle, Lamp, Dish, FlightDeck>;

struct Blueprint {
  double aspect = 0.5;            // sprite height / length
  std::vector<Element> elements;  // painted first to last
  std::array<std::vector<MountLine>, 4> tubeLines, cannonLines;
  std::vector<MountLine> beamLines;
  std::array<Vec2, 3> engines{};

  void add(Element element) { elements.push_back(std::move(element)); }
  // A plate and its mirror image across the keel.
  void addPair(const Plate& plate);
  // Mount lines of one facing, or a line and its mirror image.
  void tubes(Facing facing, std::initializer_list<MountLine> lines);
  void cannons(Facing facing, std::initializer_list<MountLine> lines);
  void beams(std::initializer_list<MountLine> lines);
  void beamPair(MountLine line);
  // Starboard and port mounts on mirrored lines.
  void sideTubes(MountLine starboard);
  void sideCannons(MountLine starboard);
};

inline constexpr double kQuarterTurn = std::numbers::pi / 2;
// Stations and platforms turn a part built for the bow to face each way.
constexpr double facingTurn(int facing) { return facing * kQuarterTurn; }

// Shapes in length units.
Vec2 flipped(Vec2 p);
Polyline flipped(const Polyline& points);
MountLine flipped(const MountLine& line);
// The starboard half of a hull from bow to stern, closed by its mirror image.
Polyline mirrored(const Polyline& starboardHalf);
Polyline ellipse(Vec2 centre, double rx, double ry, int points = 24);
Polyline box(double x0, double y0, double x1, double y1);
// A cylinder seen from above: a box with rounded ends.
Polyline capsule(double xFore, double xAft, double y, double radius);
Polyline translated(const Polyline& points, Vec2 by);
// The line back to its first point, for painting round a closed shape.
Polyline closedLoop(Polyline points);
// Turned about the centre; a quarter turn takes the bow to starboard.
Vec2 rotated(Vec2 p, double angle);
Polyline rotated(const Polyline& points, double angle);
MountLine rotated(const MountLine& line, double angle);
// A ring as one outline: round the outside, in along a cut at the bow, and
// back round the inside.
Polyline annulus(double outer, double inner, int points);
MountLine at(Vec2 p);  // a single place

// The blueprint at a sprite `length` pixels long.
HullShape shapeOf(const Blueprint& blueprint, int length);

}  // namespace vx::assetgen::ships::concord
