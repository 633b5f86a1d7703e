/*
 * Places a class's weapons on its hull. For each facing and for beams, layoutShip spreads the
 * authored counts evenly along the design's mount lines with spreadAlong. It then turns each place
 * into a Mount holding its position, its 256-step angle from angleOf and its distance from the
 * centre. Beam emitters also get an arc code from their angle and distance, the three engines come
 * straight from the shape, and plan keeps just the positions.
 */
#include "assetgen/ships/ship_layout.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace vx::assetgen::ships {

namespace {

double lengthOf(const MountLine& line) { return std::hypot(line.to.x - line.from.x, line.to.y - line.from.y); }

Mount mountAt(Vec2 at) { return {at, angleOf(at), std::hypot(at.x, at.y)}; }

std::vector<Mount> mountsAlong(const std::vector<MountLine>& lines, int count) {
  std::vector<Mount> mounts;
  for (const Vec2 at : spreadAlong(lines, count)) mounts.push_back(mountAt(at));
  return mounts;
}

// Arc codes that open a hemisphere towards the bow, starboard, stern or port;
// emitters close to the centre fire all round.
int arcFor(const Mount& mount, const HullShape& shape) {
  constexpr int kAllRound = 0, kForward = 16, kStarboard = 14, kAstern = 13, kPort = 15;
  // Emitters nearer the centre than a tenth of the hull width fire all round: a width of 100 gives
  // a threshold of 10.
  if (mount.radius < 0.2 * shape.width / 2) return kAllRound;
  // Adding 32 centres each quarter on its axis: angle 240 gives (272 & 255) / 64 = 0, the bow, and
  // angle 100 gives 132 / 64 = 2, the stern.
  const int sector = ((mount.angle + 32) & 255) / 64;  // 0 bow, 1 starboard, 2 stern, 3 port
  constexpr int kBySector[] = {kForward, kStarboard, kAstern, kPort};
  return kBySector[sector];
}

void requireRoom(const AuthoredShip& authored, const std::vector<MountLine>& lines, int count, const std::string& what) {
  // Only a positive count with no lines throws; a count of zero needs no lines.
  if (count > 0 && lines.empty())
    throw std::runtime_error(authored.source + ": design " + authored.design + " has no place for " + what);
}

}  // namespace

int angleOf(Vec2 at) {
  // atan2 in radians times 128/pi gives 256 steps per turn, and the mask folds negative angles
  // round: (0, -1) gives -64, stored as 192.
  const double steps = std::atan2(at.y, at.x) * 128 / std::numbers::pi;
  return int(std::lround(steps)) & 255;
}

std::vector<Vec2> spreadAlong(const std::vector<MountLine>& lines, int count) {
  std::vector<Vec2> places;
  if (count <= 0 || lines.empty()) return places;
  double total = 0;
  for (const auto& line : lines) total += lengthOf(line);
  if (total == 0) {  // single places only: take them in turn
    for (int i = 0; i < count; ++i) places.push_back(lines[std::size_t(i) % lines.size()].from);
    return places;
  }
  for (int i = 0; i < count; ++i) {
    // Place i sits in the middle of its share of the total length: a count of 2 over length 1
    // gives 0.25 and 0.75.
    double along = (i + 0.5) / count * total;
    for (const auto& line : lines) {
      const double length = lengthOf(line);
      // Zero-length lines are skipped here, so when other lines have length, single places get no
      // mounts.
      if (length == 0) continue;
      // The last line takes any leftover distance, held to its end by clamping t at 1.
      if (along <= length || &line == &lines.back()) {
        const double t = std::min(1.0, along / length);
        places.push_back({line.from.x + (line.to.x - line.from.x) * t, line.from.y + (line.to.y - line.from.y) * t});
        break;
      }
      along -= length;
    }
  }
  return places;
}

ShipLayout layoutShip(const AuthoredShip& authored, const HullShape& shape) {
  ShipLayout layout;
  static constexpr const char* kFacingNames[] = {"fore", "starboard", "aft", "port"};
  for (int f = 0; f < 4; ++f) {
    // A disabled weapon counts as zero mounts, so its missing lines never throw.
    const int tubes = authored.hasTorpedoes ? authored.torpedoes.tubes[std::size_t(f)].count : 0;
    const int cannons = authored.hasPulse ? authored.pulse.cannons[std::size_t(f)].count : 0;
    requireRoom(authored, shape.tubeLines[std::size_t(f)], tubes, std::string(kFacingNames[f]) + " torpedo tubes");
    requireRoom(authored, shape.cannonLines[std::size_t(f)], cannons, std::string(kFacingNames[f]) + " pulse cannons");
    layout.tubes[std::size_t(f)] = mountsAlong(shape.tubeLines[std::size_t(f)], tubes);
    layout.cannons[std::size_t(f)] = mountsAlong(shape.cannonLines[std::size_t(f)], cannons);
  }
  const int beams = authored.hasBeams ? authored.beams.count : 0;
  requireRoom(authored, shape.beamLines, beams, "beam emitters");
  layout.beams = mountsAlong(shape.beamLines, beams);
  // beamArcs is filled in the same order as beams.
  for (const Mount& beam : layout.beams) layout.beamArcs.push_back(arcFor(beam, shape));
  for (std::size_t e = 0; e < 3; ++e) layout.engines[e] = mountAt(shape.engines[e]);
  return layout;
}

MountPlan ShipLayout::plan() const {
  MountPlan plan;
  for (std::size_t f = 0; f < 4; ++f) {
    for (const Mount& m : tubes[f]) plan.tubes[f].push_back(m.at);
    for (const Mount& m : cannons[f]) plan.cannons[f].push_back(m.at);
  }
  for (const Mount& m : beams) plan.beams.push_back(m.at);
  return plan;
}

}  // namespace vx::assetgen::ships
