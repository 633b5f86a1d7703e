#pragma once
// A ship class as authored in content/ships/<group>.txt.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace vx::assetgen::ships {

// Mounts of one facing: `count` launchers or cannons of `slots` slots each.
struct AuthoredMountGroup {
  int count = 0;
  int slots = 0;
};

struct AuthoredTorpedoes {
  int flightTime = 0;
  int stockSpecial = 0, stockStandard = 0;
  int kind = 2;  // warhead kind selected at start
  int imageSpecial = 0, imageStandard = 0;  // effect picture indices
  std::array<AuthoredMountGroup, 4> tubes{};    // by facing: fore, starboard, aft, port
  int damageSpecial = 0, damageStandard = 0;
  double speed = 0;
  double reloadSpecial = 0, reloadStandard = 0;
};

struct AuthoredPulse {
  bool automatic = true;
  int boltImage = 0;
  int boltDamage = 0;
  double boltSpeed = 0;
  double recharge = 0;
  std::array<AuthoredMountGroup, 4> cannons{};
};

struct AuthoredBeams {
  int count = 0;
  int charge = 0;
  int shown = 0;  // the first `shown` emitters are drawn over the hull
};

struct AuthoredShip {
  std::string source;  // "concord.txt:12", for messages
  int index = -1;
  std::string baseName;
  std::string className;
  int faction = 0;
  std::string design;
  int length = 0;
  std::string role;
  int turnRate = 0;
  double maxSpeed = 0, minSpeed = 0, acceleration = 0;
  std::array<double, 4> shields{};
  double hull = 0, armour = 0;
  int energy = 0, energyMax = 0;
  int sensor = 0;
  bool cloak = false;
  bool hasTorpedoes = false;
  AuthoredTorpedoes torpedoes;
  bool hasPulse = false;
  AuthoredPulse pulse;
  bool hasBeams = false;
  AuthoredBeams beams;
  int trailKind = 2;  // damage smoke: 1 blue, 2 grey, 3 green
  std::vector<std::string> names;
  std::vector<std::string> about;  // description paragraphs
};

// Reads every "*.txt" class file of the folder, sorted by catalogue index.
// Throws std::runtime_error naming the file and line of a malformed entry.
std::vector<AuthoredShip> readAuthoredShips(const std::filesystem::path& folder);

}  // namespace vx::assetgen::ships
