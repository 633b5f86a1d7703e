#include "ships/ship_definition.h"

#include <string>

#include "platform/data_error.h"
#include "platform/text_file.h"

namespace vx {

namespace {

std::string numbered(std::string_view what, int n) { return std::string(what) + " " + std::to_string(n); }

// The definition's value lines, each with the name of the field it holds for
// error messages.
class DefinitionLines {
 public:
  explicit DefinitionLines(TextReader reader) : reader_(std::move(reader)) {}

  long long integer(const std::string& field) { return reader_.readLineInteger(field); }
  double real(const std::string& field) { return reader_.readLineReal(field); }
  // Byte fields keep the low 8 bits, as the game always has.
  byte lowByte(const std::string& field) { return byte(integer(field) & 0xFF); }
  byte flag(const std::string& field) { return integer(field) == 1 ? 1 : 0; }
  std::string text(const std::string& field) { return reader_.readLineText(field); }
  // A count that sizes an array of the ship record.
  int count(const std::string& field, int most) {
    const int line = reader_.lineNumber();
    const long long value = integer(field);
    if (value < 0 || value > most)
      throw DataError(reader_.name(), line,
                      "expected " + field + " from 0 to " + std::to_string(most) + ", found " + std::to_string(value));
    return int(value);
  }

 private:
  TextReader reader_;
};

void readPulseGroup(DefinitionLines& in, PulseGroup& group, int g) {
  const std::string name = numbered("pulse group", g);
  group.present = in.flag(name + " present");
  group.boltImage = in.lowByte(name + " bolt picture");
  group.boltDamage = in.lowByte(name + " bolt damage");
  group.cannonCount = byte(in.count(name + " cannon count", kCannonsPerGroup));
  group.boltSpeed = in.real(name + " bolt speed");
  PulseSlot loaded;
  loaded.ready = in.flag(name + " ready");
  loaded.reloadProgress = in.real(name + " recharge progress");
  loaded.reloadTime = in.real(name + " recharge time");
  for (int j = 1; j <= kCannonsPerGroup; ++j) {
    const std::string cannon = name + numbered(" cannon", j);
    group.shotCount[j] = byte(in.count(cannon + " shot count", kSlotsPerMount));
    group.cannonAngle[j] = in.lowByte(cannon + " angle");
    group.cannonRadius[j] = in.real(cannon + " radius");
  }
  for (int j = 1; j <= group.cannonCount; ++j)
    for (int s = 1; s <= group.shotCount[j]; ++s) group.slots[j][s] = loaded;
}

void readTorpedoGroup(DefinitionLines& in, TorpedoGroup& group, int g) {
  const std::string name = numbered("torpedo group", g);
  group.present = in.flag(name + " present");
  group.damage[1] = std::int32_t(in.integer(name + " special warhead damage"));
  group.damage[2] = std::int32_t(in.integer(name + " standard warhead damage"));
  group.launcherCount = byte(in.count(name + " launcher count", kLaunchersPerGroup));
  group.nextLauncher = in.lowByte(name + " first launcher");
  group.speed = in.real(name + " torpedo speed");
  group.reserved = in.real(name + " reserved value");
  TorpedoSlot loaded;
  loaded.ready = in.flag(name + " ready");
  loaded.reloadCounter = std::int32_t(in.integer(name + " reload counter"));
  loaded.reloadTime[1] = in.real(name + " special warhead reload time");
  loaded.reloadTime[2] = in.real(name + " standard warhead reload time");
  loaded.reloadable = in.flag(name + " reloadable");
  for (int j = 1; j <= kLaunchersPerGroup; ++j) {
    const std::string launcher = name + numbered(" launcher", j);
    group.slotCount[j] = byte(in.count(launcher + " slot count", kSlotsPerMount));
    group.launcherAngle[j] = in.lowByte(launcher + " angle");
    group.launcherRadius[j] = in.real(launcher + " radius");
  }
  for (int j = 1; j <= group.launcherCount; ++j)
    for (int s = 1; s <= group.slotCount[j]; ++s) group.slots[j][s] = loaded;
}

void readHeader(DefinitionLines& in, Tlod& ship) {
  ship.imageIndex = in.lowByte("picture index");
  ship.turnRate = in.lowByte("turn rate");
  ship.maxSpeed = in.real("top speed");
  ship.minSpeed = in.real("astern speed limit");
  ship.acceleration = in.real("acceleration");
  ship.hasPulse = in.flag("pulse cannons flag");
  ship.pulseAuto = in.flag("pulse automatic targeting flag");
}

void readTorpedoes(DefinitionLines& in, Tlod& ship) {
  ship.hasTorpedoes = in.flag("torpedoes flag");
  ship.torpedoFlightTime = std::int32_t(in.integer("torpedo flight time"));
  ship.torpedoStock[1] = std::int32_t(in.integer("special warheads carried"));
  ship.torpedoStock[2] = std::int32_t(in.integer("standard warheads carried"));
  ship.torpedoKind = in.lowByte("selected warhead kind");
  ship.torpedoImage[1] = std::int32_t(in.integer("special warhead picture"));
  ship.torpedoImage[2] = std::int32_t(in.integer("standard warhead picture"));
  for (int g = 1; g <= 4; ++g) readTorpedoGroup(in, ship.torpedoGroups[g], g);
}

void readBeams(DefinitionLines& in, Tlod& ship) {
  ship.hasBeams = in.flag("beams flag");
  ship.beamCount = in.count("beam emitter count", kBeamEmitters);
  for (int i = 1; i <= kBeamEmitters; ++i) {
    const std::string emitter = numbered("beam emitter", i);
    ship.beamMaxCharge[i] = std::int32_t(in.integer(emitter + " full charge"));
    ship.beamArc[i] = in.lowByte(emitter + " arc code");
    ship.beamAngle[i] = in.lowByte(emitter + " angle");
    ship.beamRadius[i] = std::int32_t(in.integer(emitter + " radius"));
    ship.beamShown[i] = in.flag(emitter + " shown flag");
  }
}

void readDefences(DefinitionLines& in, Tlod& ship) {
  for (int i = 1; i <= 4; ++i) ship.shield[i] = in.real(numbered("shield arc", i));
  ship.hull = in.real("hull");
  ship.armour = in.real("armour");
  ship.energy = std::int32_t(in.integer("energy"));
  ship.energyMax = std::int32_t(in.integer("energy ceiling"));
  ship.factionCode = in.lowByte("faction code");
  ship.hasCloak = in.flag("cloaking device flag");
  for (int e = 1; e <= 3; ++e) {
    const std::string point = numbered("engine point", e);
    ship.enginePointKind[e] = in.lowByte(point + " trail kind");
    ship.enginePointRadius[e] = in.lowByte(point + " radius");
    ship.enginePointAngle[e] = in.lowByte(point + " angle");
  }
  ship.sensorStrength = in.lowByte("sensor strength");
}

}  // namespace

int shipNameLine(int loadingShipIndex, int battleSeed9) {
  const int sum = byte(loadingShipIndex + battleSeed9);
  return sum > 9 ? sum - 10 : sum;
}

void readShipDefinition(Tlod& ship, const DataTree& files, std::string_view definitionName,
                        int loadingShipIndex, int battleSeed9) {
  DefinitionLines in(TextReader::open(files, "\\data\\game\\" + std::string(definitionName) + ".dat"));
  readHeader(in, ship);
  for (int g = 1; g <= 4; ++g) readPulseGroup(in, ship.pulseGroups[g], g);
  readTorpedoes(in, ship);
  readBeams(in, ship);
  readDefences(in, ship);
  ship.className = in.text("class name");
  for (int k = shipNameLine(loadingShipIndex, battleSeed9); k >= 0; --k) ship.shipName = in.text("ship name");
}

}  // namespace vx
