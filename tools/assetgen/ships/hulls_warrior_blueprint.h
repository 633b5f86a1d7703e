#pragma once
// Blueprints of the warrior factions' hulls: plates, seams, markings, engines
// and weapon lines in unit coordinates (the hull is 1 long, bow at x = +0.5,
// starboard +y), scaled to any sprite length. One blueprint gives both the
// hull's shape and everything its painter needs.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "assetgen/ships/hull.h"

namespace vx::assetgen::ships::warrior {

using Path = std::vector<Vec2>;

enum class Faction { Kharesh, Velmari, Torvane };

// Plate materials, bottom to top; each faction gives each its colour and relief.
enum class Layer { Wing, Hull, Armour, Deck, Recess, kCount };

// What a plate's outline is for the wireframe as well.
enum class Role { Plate, Silhouette, Detail };

struct Part {
  Layer layer;
  Path outline;
  Role role = Role::Plate;
};

// An exposed lattice girder between two points, `width` across.
struct Girder {
  Vec2 from, to;
  double width;
};

// An engine mouth at the stern, firing aft (-x): its centre and half its span.
struct Nozzle {
  Vec2 mouth;
  double halfSpan;
};

struct Blueprint {
  Blueprint(std::string_view key, Faction faction, double aspect, std::uint32_t seed)
      : key(key), faction(faction), aspect(aspect), seed(seed) {}

  std::string_view key;
  Faction faction;
  double aspect;  // sprite height / length
  std::uint32_t seed;
  std::vector<Part> parts;  // painted in order, bottom first
  std::vector<Girder> girders;
  std::vector<Path> seams;      // engraved panel lines
  std::vector<Path> markings;   // the faction's paint (closed outlines)
  std::vector<Path> glowLines;  // energy conduits showing through the hull
  std::vector<Vec2> windows;
  std::vector<Nozzle> nozzles;
  // Where damage smoke leaves a hull without drives (stations); otherwise
  // it trails from the nozzles.
  std::vector<Vec2> smokeVents;
  std::vector<Path> details;  // extra wireframe lines
  std::array<std::vector<MountLine>, 4> tubeLines, cannonLines;
  std::vector<MountLine> beamLines;

  // Builders for symmetric hulls: a part given by its starboard half from
  // keel to keel, a part and its mirror image, lines on both flanks.
  void halves(Layer layer, const Path& starboardHalf, Role role = Role::Plate);
  void pair(Layer layer, const Path& starboard, Role role = Role::Plate);
  void part(Layer layer, const Path& outline, Role role = Role::Plate);
  void pairedSeam(const Path& starboard);
  void pairedMarking(const Path& starboard);
  void pairedGlow(const Path& starboard);
  void pairedWindows(std::initializer_list<Vec2> starboard);
  void pairedNozzle(Vec2 starboardMouth, double halfSpan);
  void pairedGirder(const Girder& starboard);
  // Flank lines: the starboard line and its mirror on the port side.
  void flankTubes(MountLine starboard);
  void flankCannons(MountLine starboard);
  void pairedBeams(MountLine starboard);
};

// Geometry in unit coordinates.
Path outlineOf(const Girder& girder);
Path mirrored(const Path& path);                // reflected across the keel
Path wholeFromHalf(const Path& starboardHalf);  // closed outline of both halves
Path ellipse(Vec2 centre, double radiusX, double radiusY, int points = 16);
Path box(double left, double top, double right, double bottom);
// Continues the path with a cubic curve from its last point to `to`, in
// `points` samples.
void appendCurve(Path& path, Vec2 control1, Vec2 control2, Vec2 to, int points = 8);
Path translated(const Path& path, Vec2 offset);
// Turned about the hull's centre by `angle` radians (towards starboard).
Vec2 rotated(Vec2 p, double angle);
Path rotated(const Path& path, double angle);
MountLine rotated(const MountLine& line, double angle);
MountLine line(Vec2 from, Vec2 to);
MountLine spot(Vec2 at);

}  // namespace vx::assetgen::ships::warrior
