// Loading pictures of ships on the move: formations, convoys and swarms.
#include <array>
#include <cmath>
#include <vector>

#include "art/fx_nebula.h"
#include "art/fx_sun.h"
#include "art/noise.h"
#include "assetgen/loading_pictures_scene.h"
#include "assetgen/loading_pictures_ships.h"

namespace vx::assetgen::loading {

namespace {

using art::Rgb;

// Allied fleet: ships of several factions flying in one wedge past a world.
art::LightField alliedFleet() {
  art::LightField scene = starryBackdrop(1);
  art::paintNebula(scene, {{0.15, 0.3, 0.8}, {0.04, 0.08, 0.35}, {0.4, 0.25, 0.8}, {0.6, 0.8, 1}, 0.55, 41},
                   470, 120, 300, 170);
  paintWorldAt(scene, "planet9", 90, 420, 260);
  constexpr double kHeading = -0.45;
  const std::array ships = {
      Ship{Hull::Lancer, &kTorvaneLivery, 330, 250, kHeading, 70},
      Ship{Hull::Talon, &kVelmariLivery, 470, 255, kHeading, 65},
      Ship{Hull::Lancer, &kPrimacyLivery, 280, 150, kHeading, 60},
      Ship{Hull::Bastion, &kConcordLivery, 430, 165, kHeading, 150},
      Ship{Hull::Lancer, &kConcordLivery, 560, 120, kHeading, 75},
      Ship{Hull::Talon, &kKhareshLivery, 540, 300, kHeading, 55},
  };
  paintShips(scene, ships);
  return scene;
}

// Convoy: a line of freighters under escort, a ringed giant behind them.
art::LightField convoy() {
  art::LightField scene = starryBackdrop(2);
  paintWorldAt(scene, "planet5", 150, 110, 80);
  constexpr double kHeading = -0.32;
  std::vector<Ship> ships;
  for (int i = 0; i < 4; ++i)
    ships.push_back({Hull::Hauler, &kTorvaneLivery, 120.0 + 135 * i, 300.0 - 44 * i, kHeading, 105});
  ships.push_back({Hull::Lancer, &kConcordLivery, 330, 175, kHeading, 80});
  ships.push_back({Hull::Dart, &kConcordLivery, 250, 330, kHeading, 28});
  ships.push_back({Hull::Dart, &kConcordLivery, 520, 250, kHeading, 28});
  ships.push_back({Hull::Dart, &kConcordLivery, 600, 95, kHeading, 26});
  paintShips(scene, ships);
  return scene;
}

// Fighters: an attack wing swarming past its distant carrier.
art::LightField fighters() {
  art::LightField scene = starryBackdrop(3);
  art::paintNebula(scene, {{0.6, 0.1, 0.08}, {0.3, 0.03, 0.05}, {0.8, 0.35, 0.2}, {1, 0.6, 0.4}, 0.45, 42},
                   200, 140, 260, 150);
  std::vector<Ship> ships{{Hull::Bastion, &kKhareshLivery, 150, 95, 0.12, 130, 0.6}};
  art::ArtRandom random(43);
  for (int i = 0; i < 26; ++i) {
    const double x = random.range(230, 620), y = random.range(60, 320);
    const double depth = random.range(0.6, 1.2);  // nearer fighters are larger
    ships.push_back({Hull::Dart, &kKhareshLivery, x, y, 0.08 + random.range(-0.12, 0.12), 26 * depth});
  }
  paintShips(scene, ships);
  return scene;
}

// Fleet: ranks of warships sailing away from a bright sun.
art::LightField fleet() {
  art::LightField scene = starryBackdrop(4);
  art::paintSun(scene, 60, 50, 16, 170, {{1, 0.97, 0.85}, {1, 0.75, 0.35}, {1, 0.8, 0.45}, 3, 0.5, 44});
  constexpr double kHeading = -0.38;
  const double ax = std::cos(kHeading), ay = std::sin(kHeading);  // along the course
  std::vector<Ship> ships;
  // A far squadron first, small against the stars, then the main body.
  for (int i = 0; i < 6; ++i)
    ships.push_back({Hull::Lancer, &kConcordLivery, 420.0 + 32 * i, 40.0 + 14 * (i % 3), kHeading, 20, 0.6});
  struct Rank {
    Hull hull;
    double length;
  };
  constexpr std::array<Rank, 3> kRanks = {{{Hull::Dart, 30}, {Hull::Lancer, 70}, {Hull::Bastion, 115}}};
  for (int rank = 2; rank >= 0; --rank)
    for (int file = 0; file < 5; ++file) {
      const double back = 115.0 * rank + (file % 2) * 35, side = 78.0 * file - 150;
      ships.push_back({kRanks[std::size_t(rank)].hull, &kConcordLivery, 440 - back * ax - side * ay,
                       190 - back * ay + side * ax, kHeading, kRanks[std::size_t(rank)].length});
    }
  paintShips(scene, ships);
  return scene;
}

// Patrol: two raiders low over a jungle world, a moon rising behind.
art::LightField patrol() {
  art::LightField scene = starryBackdrop(5);
  paintWorldAt(scene, "moon1", 520, 80, 28);
  paintWorldAt(scene, "planet7", 300, 880, 640);
  const std::array ships = {
      Ship{Hull::Talon, &kVelmariLivery, 250, 170, 0.15, 120},
      Ship{Hull::Talon, &kVelmariLivery, 400, 125, 0.15, 85},
  };
  paintShips(scene, ships);
  return scene;
}

// Flagship: the fleet's great battleship up close, escorts around it.
art::LightField flagship() {
  art::LightField scene = starryBackdrop(6);
  art::paintNebula(scene, {{0.5, 0.15, 0.7}, {0.2, 0.03, 0.35}, {0.75, 0.2, 0.5}, {0.9, 0.65, 1}, 0.5, 45},
                   420, 170, 330, 200);
  const std::array ships = {
      Ship{Hull::Lancer, &kPrimacyLivery, 120, 80, -0.25, 70},
      Ship{Hull::Bastion, &kPrimacyLivery, 330, 190, -0.25, 430},
      Ship{Hull::Lancer, &kPrimacyLivery, 560, 300, -0.25, 80},
      Ship{Hull::Lancer, &kPrimacyLivery, 590, 60, -0.25, 55},
  };
  paintShips(scene, ships);
  return scene;
}

// Warp wake: a ship leaping to warp, the stars drawn out into streaks.
art::LightField warpWake() {
  art::LightField scene(kWidth, kHeight);
  constexpr double kHeading = -0.12;
  const double ax = std::cos(kHeading), ay = std::sin(kHeading);
  art::ArtRandom random(46);
  for (int i = 0; i < 260; ++i) {
    const double x = random.range(-100, kWidth), y = random.range(-40, kHeight + 40);
    const double length = random.range(20, 220), brightness = random.range(0.15, 0.8);
    const Rgb color = art::mix(Rgb{0.55, 0.7, 1}, Rgb{1, 1, 1}, random.real());
    scene.addStreak(x - ax * length, y - ay * length, x, y, random.range(0.4, 0.9), {}, color * brightness);
  }
  constexpr double kShipX = 430, kShipY = 190, kLength = 190;
  // The wake: a long band of blue light behind the ship.
  for (const double offset : {-0.045, 0.045})
    scene.addStreak(kShipX - ax * 640 - ay * offset * kLength, kShipY - ay * 640 + ax * offset * kLength,
                    kShipX - ax * kLength * 0.5, kShipY - ay * kLength * 0.5, 5, {}, Rgb{0.3, 0.55, 1} * 1.4);
  const std::array ships = {Ship{Hull::Lancer, &kConcordLivery, kShipX, kShipY, kHeading, kLength, 1.6}};
  paintShips(scene, ships);
  // The flash where space opens at the bow.
  scene.addGlow(kShipX + ax * kLength * 0.55, kShipY + ay * kLength * 0.55, 90, Rgb{0.6, 0.8, 1} * 1.3);
  scene.addGlow(kShipX + ax * kLength * 0.55, kShipY + ay * kLength * 0.55, 25, Rgb{1, 1, 1} * 1.5);
  return scene;
}

constexpr std::array<NamedScene, 7> kScenes = {{
    {"aliedfleet.jpg", alliedFleet},
    {"convoy.jpg", convoy},
    {"fighters.jpg", fighters},
    {"fleet.jpg", fleet},
    {"patrol.jpg", patrol},
    {"flagship.jpg", flagship},
    {"warpwake.jpg", warpWake},
}};

}  // namespace

std::span<const NamedScene> fleetScenes() { return kScenes; }

}  // namespace vx::assetgen::loading
