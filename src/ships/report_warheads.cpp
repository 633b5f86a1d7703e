/*
 * Picks the crew's loading and exhaustion lines for a ship and warhead kind from one table whose
 * rows are keyed by kind, faction and an optional class. Both lookups go through findLines, which
 * returns the first row in table order whose kind matches and which passes the caller's test, so
 * row order settles ties. Loading first tries a row naming the ship's class and then a class-less
 * row of its faction. Exhaustion takes the first row of the faction that is class-less or names
 * the class. When no row matches, the result is an empty view.
 */
#include "ships/report_warheads.h"

#include <algorithm>

#include "state/named_classes.h"

namespace vx {

namespace {

// Row faction that sameFaction accepts for every ship; only the last, standard row uses it, so it
// catches any faction without a standard row of its own.
constexpr byte kAnyFaction = 0;

struct WarheadLines {
  int kind;
  byte faction;
  std::string_view className;  // empty: every class of the faction
  std::string_view loading;
  std::string_view exhausted;
};

// Loading goes by class first, so a named class loads its own warhead whatever
// its faction; the exhaustion report goes by faction first and knows a class
// only within the faction of its row.
constexpr WarheadLines kWarheadLines[] = {
    {kSpecialWarhead, 1, special::kWayfarer, "Loading Transphasic torpedoes",
     "We have exhausted our complement of Transphasic torpedoes."},
    {kSpecialWarhead, 1, special::kTessel, "Loading Chroniton torpedoes",
     "We have exhausted our complement of Chroniton torpedoes."},
    {kSpecialWarhead, 1, {}, "Loading Quantum warheads",
     "We have exhausted our complement of Quantum torpedoes."},
    {kSpecialWarhead, 2, {}, "Loading Ion warheads",
     "We have exhausted our complement of Ion torpedoes."},
    {kSpecialWarhead, 3, {}, "Loading Plasma warheads",
     "We have exhausted our complement of Plasma torpedoes."},
    {kSpecialWarhead, 5, {}, "Loading Gravitic warheads",
     "We have exhausted our complement of Gravitic torpedoes."},
    {kSpecialWarhead, 6, {}, "Loading Polaron warheads",
     "We have exhausted our complement of Polaron torpedoes."},
    {kStandardWarhead, 3, special::kRaptor, "Loading Tricobalt warheads",
     "We have exhausted our complement of Tricobalt torpedoes."},
    {kStandardWarhead, kAnyFaction, {}, "Loading Photon warheads",
     "We have exhausted our complement of Photon torpedoes."},
};

// Linear scan in table order that returns a pointer into kWarheadLines, or null when nothing
// matches, so both callers check for null.
template <class Matches>
const WarheadLines* findLines(int kind, Matches&& matches) {
  const auto found = std::ranges::find_if(
      kWarheadLines, [&](const WarheadLines& row) { return row.kind == kind && matches(row); });
  return found == std::end(kWarheadLines) ? nullptr : found;
}

// A ship whose factionCode is itself 0 matches only the any-faction row.
bool sameFaction(const WarheadLines& row, const Tlod& ship) {
  return row.faction == kAnyFaction || row.faction == ship.factionCode;
}

}  // namespace

std::string_view warheadLoadingLine(const Tlod& ship, int kind) {
  const WarheadLines* row = findLines(
      kind, [&](const WarheadLines& r) { return !r.className.empty() && r.className == ship.className; });
  // Worked case: a Raptor-class ship of faction 4 loading the standard kind matches the Raptor row
  // by class and gets the Tricobalt line, but its exhaustion lookup fails the Raptor row on
  // faction and falls through to the Photon row. A faction 4 ship asking for the special kind
  // matches no row and gets an empty view.
  if (!row)
    row = findLines(kind, [&](const WarheadLines& r) { return r.className.empty() && sameFaction(r, ship); });
  return row ? row->loading : std::string_view{};
}

std::string_view warheadsExhaustedLine(const Tlod& ship, int kind) {
  const WarheadLines* row = findLines(kind, [&](const WarheadLines& r) {
    return sameFaction(r, ship) && (r.className.empty() || r.className == ship.className);
  });
  return row ? row->exhausted : std::string_view{};
}

}  // namespace vx
