/*
 * Maps a beam emitter's arc code to a set of eight 32-step sectors held as a bitmask, and tests a
 * relative bearing against it. arcSectors guards the table index. beamArcCovers walks the sectors
 * in order and returns on the first one that is open and holds the bearing.
 */
#include "state/beam_arcs.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace vx {

namespace {

constexpr int kSectorSteps = 32;
constexpr int kSectorCount = 8;  // sector 0 runs from dead ahead to 45 degrees to starboard

using SectorSet = std::uint8_t;  // bit k: sector k

// Sets bit k for each listed sector, so a repeated sector changes nothing; being constexpr, the
// table below is built at compile time.
constexpr SectorSet sectors(std::initializer_list<int> list) {
  SectorSet set = 0;
  for (const int k : list) set = SectorSet(set | 1u << k);
  return set;
}

constexpr SectorSet kAllSectors = 0xFF;

// Arc codes 0 and 25 fire all round; so do codes past the end of the table.
constexpr std::array<SectorSet, 27> kArcSectors = {
    kAllSectors,                   // 0
    sectors({0, 1}),               // 1
    sectors({2, 3}),               // 2
    sectors({4, 5}),               // 3
    sectors({0, 6, 7}),            // 4
    sectors({5, 6}),               // 5
    sectors({3, 4}),               // 6
    sectors({1, 2}),               // 7
    sectors({0, 7}),               // 8
    sectors({0, 1, 2, 7}),         // 9
    sectors({1, 2, 3, 4}),         // 10
    sectors({3, 4, 5, 6}),         // 11
    sectors({0, 5, 6, 7}),         // 12
    sectors({2, 3, 4, 5}),         // 13
    sectors({0, 1, 2, 3}),         // 14
    sectors({0, 4, 5, 6, 7}),      // 15
    sectors({0, 1, 6, 7}),         // 16
    sectors({0, 1, 2, 3, 4, 5}),   // 17
    sectors({0, 1, 2, 3, 6, 7}),   // 18
    sectors({0, 1, 4, 5, 6, 7}),   // 19
    sectors({0, 2, 3, 4, 5, 6, 7}),  // 20
    sectors({0, 1, 2, 3, 4, 7}),   // 21
    sectors({1, 2, 3, 4, 5, 6}),   // 22
    sectors({0, 3, 4, 5, 6, 7}),   // 23
    sectors({0, 1, 2, 5, 6, 7}),   // 24
    kAllSectors,                   // 25
    sectors({1, 2, 5, 6}),         // 26
};

SectorSet arcSectors(int arcCode) {
  // Negative codes, like codes past the end, open all eight sectors.
  if (arcCode < 0 || arcCode >= int(kArcSectors.size())) return kAllSectors;
  return kArcSectors[std::size_t(arcCode)];
}

}  // namespace

bool beamArcCovers(int arcCode, double relativeBearing) {
  const SectorSet open = arcSectors(arcCode);
  for (int k = 0; k < kSectorCount; ++k) {
    // Both bounds are inclusive, so a boundary bearing belongs to two sectors: bearing 64 with
    // code 2 (sectors 2 and 3) fails at sector 1, whose bit is clear, but is covered through
    // sector 2.
    const bool inSector = relativeBearing >= k * kSectorSteps && relativeBearing <= (k + 1) * kSectorSteps;
    if ((open >> k & 1u) && inSector) return true;
  }
  return false;
}

}  // namespace vx
