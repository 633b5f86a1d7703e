/*
 * Parses a ship class definition file, one value per line, into a ship record. The order of the
 * read calls is the file format: header, four pulse groups, torpedoes with four torpedo groups,
 * beams, defences, class name, then the name list. Moving any call shifts every later field.
 * DefinitionLines hands each read its field name and range, so a bad line can be reported by the
 * name of the value expected. Each weapon group reads one slot template and copies it into every
 * slot in use.
 */
#include "ships/ship_definition.h"

#include <string>

#include "platform/text_file.h"
#include "ships/definition_ranges.h"

namespace vx {

namespace {

namespace range = definition_range;

// The text is used as given, so numbered(" cannon", 3) keeps its leading space and yields " cannon
// 3" for appending to a group name.
std::string numbered(std::string_view what, int n) { return std::string(what) + " " + std::to_string(n); }

// The definition's value lines, each with the name of the field it holds for
// error messages.
class DefinitionLines {
 public:
  explicit DefinitionLines(TextReader reader) : reader_(std::move(reader)) {}

  // The field name and range are passed to the reader, and the result is narrowed to int32.
  std::int32_t integer(const std::string& field, IntegerRange allowed) {
    return std::int32_t(reader_.readLineInteger(field, allowed));
  }
  double real(const std::string& field, RealRange allowed) { return reader_.readLineReal(field, allowed); }
  // Bearings keep their low 8 bits, as the game always has.
  byte lowByte(const std::string& field, IntegerRange allowed = range::kByte) {
    // Keeps only the low 8 bits, so a value of 300, where the range admits it, is stored as 44.
    return byte(integer(field, allowed) & 0xFF);
  }
  byte bearing(const std::string& field) { return lowByte(field, range::kBearing); }
  // Unlike lowByte, a flag is cast without masking and relies on range::kFlag alone.
  byte flag(const std::string& field) { return byte(integer(field, range::kFlag)); }
  std::string text(const std::string& field) { return reader_.readLineText(field); }
  // A count that sizes an array of the ship record.
  int count(const std::string& field, int most) { return integer(field, {0, most}); }

 private:
  TextReader reader_;
};

void readPulseGroup(DefinitionLines& in, PulseGroup& group, int g) {
  const std::string name = numbered("pulse group", g);
  group.present = in.flag(name + " present");
  group.boltImage = in.lowByte(name + " bolt picture");
  group.boltDamage = in.lowByte(name + " bolt damage");
  group.cannonCount = byte(in.count(name + " cannon count", kCannonsPerGroup));
  group.boltSpeed = in.real(name + " bolt speed", range::kSpeed);
  // One template slot is read for the whole group and then copied into every used slot.
  PulseSlot loaded;
  loaded.ready = in.flag(name + " ready");
  loaded.reloadProgress = in.real(name + " recharge progress", range::kTicks);
  loaded.reloadTime = in.real(name + " recharge time", range::kTicks);
  // All kCannonsPerGroup cannon entries are read even past cannonCount, because the values are
  // positional and skipping any would misread every later line.
  for (int j = 1; j <= kCannonsPerGroup; ++j) {
    const std::string cannon = name + numbered(" cannon", j);
    group.shotCount[j] = byte(in.count(cannon + " shot count", kSlotsPerMount));
    group.cannonAngle[j] = in.bearing(cannon + " angle");
    group.cannonRadius[j] = in.real(cannon + " radius", range::kRadius);
  }
  // Only the first cannonCount cannons, and within each only its shotCount slots, receive the
  // template; other slots keep their earlier contents. For example, cannonCount 2 with shot counts
  // 3 and 0 fills three slots.
  for (int j = 1; j <= group.cannonCount; ++j)
    for (int s = 1; s <= group.shotCount[j]; ++s) group.slots[j][s] = loaded;
}

void readTorpedoGroup(DefinitionLines& in, TorpedoGroup& group, int g) {
  const std::string name = numbered("torpedo group", g);
  group.present = in.flag(name + " present");
  // Index 1 is the special warhead and 2 the standard, the same numbering torpedoStock,
  // torpedoImage and reloadTime use.
  group.damage[1] = in.integer(name + " special warhead damage", range::kDamage);
  group.damage[2] = in.integer(name + " standard warhead damage", range::kDamage);
  group.launcherCount = byte(in.count(name + " launcher count", kLaunchersPerGroup));
  group.nextLauncher = in.lowByte(name + " first launcher");
  group.speed = in.real(name + " torpedo speed", range::kSpeed);
  group.reserved = in.real(name + " reserved value", range::kReserved);
  TorpedoSlot loaded;
  loaded.ready = in.flag(name + " ready");
  loaded.reloadCounter = in.integer(name + " reload counter", range::kWholeTicks);
  loaded.reloadTime[1] = in.real(name + " special warhead reload time", range::kTicks);
  loaded.reloadTime[2] = in.real(name + " standard warhead reload time", range::kTicks);
  loaded.reloadable = in.flag(name + " reloadable");
  // As with cannons, every launcher entry is read regardless of launcherCount to keep the line
  // positions aligned.
  for (int j = 1; j <= kLaunchersPerGroup; ++j) {
    const std::string launcher = name + numbered(" launcher", j);
    group.slotCount[j] = byte(in.count(launcher + " slot count", kSlotsPerMount));
    group.launcherAngle[j] = in.bearing(launcher + " angle");
    group.launcherRadius[j] = in.real(launcher + " radius", range::kRadius);
  }
  for (int j = 1; j <= group.launcherCount; ++j)
    for (int s = 1; s <= group.slotCount[j]; ++s) group.slots[j][s] = loaded;
}

void readHeader(DefinitionLines& in, Tlod& ship) {
  ship.imageIndex = in.lowByte("picture index");
  ship.turnRate = in.lowByte("turn rate");
  ship.maxSpeed = in.real("top speed", range::kSpeed);
  ship.minSpeed = in.real("astern speed limit", range::kSpeed);
  ship.acceleration = in.real("acceleration", range::kSpeed);
  ship.hasPulse = in.flag("pulse cannons flag");
  ship.pulseAuto = in.flag("pulse automatic targeting flag");
}

void readTorpedoes(DefinitionLines& in, Tlod& ship) {
  ship.hasTorpedoes = in.flag("torpedoes flag");
  ship.torpedoFlightTime = in.integer("torpedo flight time", range::kWholeTicks);
  ship.torpedoStock[1] = in.integer("special warheads carried", range::kWarheads);
  ship.torpedoStock[2] = in.integer("standard warheads carried", range::kWarheads);
  // Read with the general byte range, so values other than the two warhead kinds can be stored;
  // the exhaustion report returns early for any other kind.
  ship.torpedoKind = in.lowByte("selected warhead kind");
  ship.torpedoImage[1] = in.integer("special warhead picture", range::kPicture);
  ship.torpedoImage[2] = in.integer("standard warhead picture", range::kPicture);
  for (int g = 1; g <= 4; ++g) readTorpedoGroup(in, ship.torpedoGroups[g], g);
}

void readBeams(DefinitionLines& in, Tlod& ship) {
  ship.hasBeams = in.flag("beams flag");
  ship.beamCount = in.count("beam emitter count", kBeamEmitters);
  // All kBeamEmitters emitter entries are read, not just beamCount of them, to keep the file
  // positions fixed.
  for (int i = 1; i <= kBeamEmitters; ++i) {
    const std::string emitter = numbered("beam emitter", i);
    ship.beamMaxCharge[i] = in.integer(emitter + " full charge", range::kCharge);
    ship.beamArc[i] = in.lowByte(emitter + " arc code");
    ship.beamAngle[i] = in.bearing(emitter + " angle");
    ship.beamRadius[i] = in.integer(emitter + " radius", range::kBeamRadius);
    ship.beamShown[i] = in.flag(emitter + " shown flag");
  }
}

void readDefences(DefinitionLines& in, Tlod& ship) {
  for (int i = 1; i <= 4; ++i) ship.shield[i] = in.real(numbered("shield arc", i), range::kStrength);
  ship.hull = in.real("hull", range::kStrength);
  ship.armour = in.real("armour", range::kStrength);
  ship.energy = in.integer("energy", range::kEnergy);
  ship.energyMax = in.integer("energy ceiling", range::kEnergy);
  // This faction code is what the warhead-line lookups compare table rows against.
  ship.factionCode = in.lowByte("faction code");
  ship.hasCloak = in.flag("cloaking device flag");
  for (int e = 1; e <= 3; ++e) {
    const std::string point = numbered("engine point", e);
    ship.enginePointKind[e] = in.lowByte(point + " trail kind");
    ship.enginePointRadius[e] = in.lowByte(point + " radius");
    ship.enginePointAngle[e] = in.bearing(point + " angle");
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
  // The path is built from the definition name with backslash separators and handed to the data
  // tree.
  DefinitionLines in(TextReader::open(files, "\\data\\game\\" + std::string(definitionName) + ".dat"));
  // These steps must stay in this order because each consumes the lines directly after the
  // previous one.
  readHeader(in, ship);
  for (int g = 1; g <= 4; ++g) readPulseGroup(in, ship.pulseGroups[g], g);
  readTorpedoes(in, ship);
  readBeams(in, ship);
  readDefences(in, ship);
  ship.className = in.text("class name");
  // Reads k + 1 name lines and keeps only the last one read, so line k of the list (counting from
  // 0) names the ship. For example, k = 2 reads three names and keeps the third; lines after it
  // are left unread.
  for (int k = shipNameLine(loadingShipIndex, battleSeed9); k >= 0; --k) ship.shipName = in.text("ship name");
}

}  // namespace vx
