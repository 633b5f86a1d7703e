/*
 * Turns an authored ship class and its computed mount layout into the lines of a definition file:
 * one value per line, padded, then the field's name. definitionLines writes a fixed sequence of
 * movement values, four pulse groups, torpedo totals, four torpedo groups, twenty beam emitter
 * slots, then shields, hull, engines and sensor, and finally the class name and each ship name as
 * bare lines. Every group writes the same number of lines whether used or not, so where a value
 * falls in the file never depends on how the class is armed. DefinitionBuilder collects the lines,
 * and take hands them over.
 */
#include "assetgen/ships/ship_definition_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vx::assetgen::ships {

namespace {

// Each weapon group always writes this many mounts of three lines each; mounts beyond the twelfth
// are not written.
constexpr int kMountsPerGroup = 12;
constexpr int kEmitters = 20;

class DefinitionBuilder {
 public:
  void integer(long long value, const std::string& field) { add(std::to_string(value), field); }
  void flag(bool value, const std::string& field) { integer(value ? 1 : 0, field); }
  // to_chars with no format gives the shortest text that reads back to the same double, so 0.5
  // becomes "0.5" and 2.0 becomes "2".
  void real(double value, const std::string& field) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    add(std::string(text, end), field);
  }
  // Adds a line as it stands, with no field name; the class and ship names are written this way.
  void text(const std::string& value) { lines_.push_back(value); }
  // Moves the lines out, so call it once, after the last value.
  std::vector<std::string> take() { return std::move(lines_); }

 private:
  // The value first, then the field's name as a comment the reader skips.
  void add(const std::string& value, const std::string& field) {
    std::string line = value;
    // Leaves at least two spaces after the value and makes the line at least twelve characters
    // before the name: "5" gets eleven spaces, and a 12-character value gets two.
    line.resize(std::max<std::size_t>(line.size() + 2, 12), ' ');
    lines_.push_back(line + field);
  }
  std::vector<std::string> lines_;
};

std::string numbered(const char* what, int n) { return std::string(what) + " " + std::to_string(n); }

// Mounts that stand unused in the file still take their three lines.
void mountLines(DefinitionBuilder& out, const std::string& group, const char* mountName,
                const std::vector<Mount>& mounts, int slots, const char* slotsName) {
  // Used mounts fill slots 1 to mounts.size() in layout order; the rest write zero for slots,
  // angle and radius.
  for (int j = 1; j <= kMountsPerGroup; ++j) {
    const bool used = j <= int(mounts.size());
    const std::string name = group + " " + numbered(mountName, j);
    out.integer(used ? slots : 0, name + " " + slotsName);
    out.integer(used ? mounts[std::size_t(j - 1)].angle : 0, name + " angle");
    // Radius kept to one decimal: 3.46 becomes round(34.6) / 10 = 3.5.
    out.real(used ? std::round(mounts[std::size_t(j - 1)].radius * 10) / 10 : 0, name + " radius");
  }
}

void pulseGroup(DefinitionBuilder& out, const AuthoredShip& authored, const ShipLayout& layout, int facing) {
  // Facing 0 is written as group 1, and so on up to 4.
  const std::string group = numbered("pulse group", facing + 1);
  const auto& mounts = layout.cannons[std::size_t(facing)];
  out.flag(!mounts.empty(), group + " present");
  out.integer(authored.pulse.boltImage, group + " bolt picture");
  out.integer(authored.pulse.boltDamage, group + " bolt damage");
  out.integer(int(mounts.size()), group + " cannon count");
  out.real(authored.pulse.boltSpeed, group + " bolt speed");
  // The group is written as charged, with its progress already equal to its target.
  out.flag(true, group + " starts charged");
  out.real(authored.pulse.recharge, group + " recharge progress");
  out.real(authored.pulse.recharge, group + " recharge target");
  mountLines(out, group, "cannon", mounts, authored.pulse.cannons[std::size_t(facing)].slots, "shots");
}

void torpedoGroup(DefinitionBuilder& out, const AuthoredShip& authored, const ShipLayout& layout, int facing) {
  const std::string group = numbered("torpedo group", facing + 1);
  const auto& mounts = layout.tubes[std::size_t(facing)];
  const AuthoredTorpedoes& t = authored.torpedoes;
  out.flag(!mounts.empty(), group + " present");
  out.integer(t.damageSpecial, group + " special warhead damage");
  out.integer(t.damageStandard, group + " standard warhead damage");
  out.integer(int(mounts.size()), group + " launcher count");
  out.integer(1, group + " first launcher");
  out.real(t.speed, group + " torpedo speed");
  out.real(0, group + " (reserved)");
  out.flag(true, group + " starts loaded");
  // Loaded tubes count as fully reloaded, so they take nothing from the magazine.
  out.integer(std::lround(std::ceil(std::max(t.reloadSpecial, t.reloadStandard))), group + " reload counter");
  out.real(t.reloadSpecial, group + " special warhead reload ticks");
  out.real(t.reloadStandard, group + " standard warhead reload ticks");
  out.flag(true, group + " reloadable");
  mountLines(out, group, "launcher", mounts, t.tubes[std::size_t(facing)].slots, "slots");
}

void beams(DefinitionBuilder& out, const AuthoredShip& authored, const ShipLayout& layout) {
  out.flag(authored.hasBeams, "beams");
  out.integer(int(layout.beams.size()), "beam emitter count");
  // Emitter i uses layout.beams[i-1] and beamArcs[i-1], which layoutShip fills in step, one arc
  // per beam.
  for (int i = 1; i <= kEmitters; ++i) {
    const bool used = i <= int(layout.beams.size());
    const std::string name = numbered("beam emitter", i);
    const Mount* mount = used ? &layout.beams[std::size_t(i - 1)] : nullptr;
    out.integer(used ? authored.beams.charge : 0, name + " full charge");
    out.integer(used ? layout.beamArcs[std::size_t(i - 1)] : 0, name + " arc code");
    out.integer(used ? mount->angle : 0, name + " angle");
    // Beam radius is rounded to a whole number, unlike the one-decimal radii of weapon group
    // mounts.
    out.integer(used ? std::lround(mount->radius) : 0, name + " radius");
    // Only the first `shown` used emitters are drawn: with shown 2, emitters 1 and 2.
    out.flag(used && i <= authored.beams.shown, name + " drawn over the hull");
  }
}

void defences(DefinitionBuilder& out, const AuthoredShip& authored, const ShipLayout& layout) {
  static constexpr const char* kArcs[] = {"fore", "starboard", "port", "aft"};
  // Shields are written in the order fore, starboard, port, aft, taking authored.shields indexes 0
  // to 3 in that order.
  for (int i = 0; i < 4; ++i) out.real(authored.shields[std::size_t(i)], std::string(kArcs[i]) + " shield");
  out.real(authored.hull, "hull");
  out.real(authored.armour, "armour");
  out.integer(authored.energy, "energy");
  out.integer(authored.energyMax, "energy ceiling");
  out.integer(authored.faction, "faction");
  out.flag(authored.cloak, "cloaking device");
  for (int e = 1; e <= 3; ++e) {
    const Mount& engine = layout.engines[std::size_t(e - 1)];
    const std::string name = numbered("engine point", e);
    out.integer(authored.trailKind, name + " smoke");
    out.integer(std::lround(engine.radius), name + " radius");
    out.integer(engine.angle, name + " angle");
  }
  out.integer(authored.sensor, "sensor strength");
}

}  // namespace

std::vector<std::string> definitionLines(const AuthoredShip& authored, const ShipLayout& layout,
                                         const std::vector<std::string>& shipNames) {
  // The call order below is the file's line order; moving a call shifts every later value.
  DefinitionBuilder out;
  out.integer(authored.index, "picture index");
  out.integer(authored.turnRate, "turn rate");
  out.real(authored.maxSpeed, "top speed");
  out.real(authored.minSpeed, "astern limit");
  out.real(authored.acceleration, "acceleration");
  out.flag(authored.hasPulse, "pulse cannons");
  out.flag(authored.pulse.automatic, "pulse automatic targeting");
  for (int f = 0; f < 4; ++f) pulseGroup(out, authored, layout, f);
  const AuthoredTorpedoes& t = authored.torpedoes;
  out.flag(authored.hasTorpedoes, "torpedoes");
  out.integer(t.flightTime, "torpedo flight ticks");
  out.integer(t.stockSpecial, "special warheads");
  out.integer(t.stockStandard, "standard warheads");
  out.integer(t.kind, "warhead kind loaded");
  out.integer(t.imageSpecial, "special warhead picture");
  out.integer(t.imageStandard, "standard warhead picture");
  for (int f = 0; f < 4; ++f) torpedoGroup(out, authored, layout, f);
  beams(out, authored, layout);
  defences(out, authored, layout);
  // After the numbered values come the class name and the ship names, one per line with no field
  // name.
  out.text(authored.className);
  for (const auto& name : shipNames) out.text(name);
  return out.take();
}

}  // namespace vx::assetgen::ships
