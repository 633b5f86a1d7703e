#include <climits>
#include <optional>
#include <string_view>

#include "platform/data_error.h"
#include "setup/scenario_advanced.h"
#include "setup/scenario_format.h"

namespace vx {

namespace {

struct Bounds {
  long long low, high;
};
constexpr Bounds kAnyNumber = {INT_MIN, INT_MAX};  // headings keep their low 8 bits
constexpr Bounds kCoordinate = {-20000, 20000};    // screen pixels at scale 1, well off screen
constexpr Bounds kSpeed = {-20, 20};
constexpr Bounds kPercentage = {0, 1000};
constexpr Bounds kHullPercentage = {1, 1000};  // a battle never starts with a wreck

// The section as it is read: one line buffer that every keyword test looks
// at, so an argument line equal to a later keyword runs as that keyword.
struct Section {
  Section(TextReader& in, int shipCount) : in(in), shipCount(shipCount) {}

  TextReader& in;
  int shipCount;
  int selected = 0;  // the ship the commands act on
  std::string buffer;
  std::vector<ShipAdjustment> adjustments;

  bool ended() const { return buffer == kEndOfAdvancedSection; }

  void expectLine() const {
    if (in.eof()) throw DataError(in.name(), in.lineNumber(), "the advanced section has no closing line \"$\"");
  }

  // The next line into the buffer, whatever it holds.
  const std::string& readLine() {
    expectLine();
    buffer = in.readLine();
    return buffer;
  }

  // A number argument into the buffer; none when it is "$", which ends the
  // section before the command takes effect.
  std::optional<int> readNumber(std::string_view field, Bounds bounds) {
    expectLine();
    buffer = in.peekLine();
    if (ended()) {
      in.readLine();
      return std::nullopt;
    }
    return readBoundedNumber(in, field, bounds.low, bounds.high);
  }

  void adjust(Adjustment what, int value, int arc = 0, std::string name = {}) {
    adjustments.push_back({selected, what, value, arc, std::move(name)});
  }

  void adjustByNumber(Adjustment what, std::string_view field, Bounds bounds, int arc = 0) {
    if (const std::optional<int> value = readNumber(field, bounds)) adjust(what, *value, arc);
  }
};

struct Keyword {
  std::string_view word;
  void (*run)(Section&);
};

// The fixed order in which every line is tested.
constexpr Keyword kKeywords[] = {
    {"SHIP",
     [](Section& s) {
       if (const auto ship = s.readNumber("ship number", {1, s.shipCount})) s.selected = *ship;
     }},
    {"SETNAME", [](Section& s) { s.adjust(Adjustment::Name, 0, 0, s.readLine()); }},
    {"SETUHEL",
     [](Section& s) {
       if (const auto heading = s.readNumber("heading", kAnyNumber)) s.adjust(Adjustment::Heading, *heading & 0xFF);
     }},
    {"SETX", [](Section& s) { s.adjustByNumber(Adjustment::X, "x", kCoordinate); }},
    {"SETY", [](Section& s) { s.adjustByNumber(Adjustment::Y, "y", kCoordinate); }},
    {"SETSPEED", [](Section& s) { s.adjustByNumber(Adjustment::Speed, "speed", kSpeed); }},
    {"SETTARGET", [](Section& s) { s.adjustByNumber(Adjustment::Target, "target ship", {1, s.shipCount}); }},
    {"SETSHIELD",
     [](Section& s) {
       if (const auto arc = s.readNumber("shield arc", {1, 4}))
         s.adjustByNumber(Adjustment::Shield, "shield percentage", kPercentage, *arc);
     }},
    {"SETARMOUR", [](Section& s) { s.adjustByNumber(Adjustment::Armour, "armour percentage", kPercentage); }},
    {"SETHULL", [](Section& s) { s.adjustByNumber(Adjustment::Hull, "hull percentage", kHullPercentage); }},
};

}  // namespace

std::vector<ShipAdjustment> readAdvancedSection(TextReader& in, int shipCount) {
  if (in.eof() || in.readLine() != kAdvancedSection) return {};
  Section section(in, shipCount);
  section.selected = 1;  // 1. ship 1 is selected at the start
  do {
    section.readLine();  // 2. the next line into the buffer
    for (const Keyword& keyword : kKeywords)  // 3. every test sees the buffer as it now stands
      if (section.buffer == keyword.word) keyword.run(section);
  } while (!section.ended());  // 4.
  return std::move(section.adjustments);
}

}  // namespace vx
