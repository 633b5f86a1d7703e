/*
 * Turns a run's battle results into what the designer reads. summarize folds every result into one
 * Summary of counts, totals and two derived rates. printTable and summaryJson show that same
 * Summary as an aligned text table or as a JSON object, and battleLine describes one battle. None
 * of these functions keeps state beyond its arguments.
 */
#include "sim/sim_report.h"

#include <iomanip>
#include <ostream>
#include <sstream>

namespace vx::sim {

Summary summarize(std::span<const BattleResult> results) {
  Summary s;
  double tickSeconds = 0;
  // Each comparison adds 1 or 0, so a result adds to the counter its outcome matches, and to
  // escapes when isEscape says so.
  for (const BattleResult& r : results) {
    ++s.battles;
    s.sideOneWins += r.outcome == Outcome::SideOneWins;
    s.sideTwoWins += r.outcome == Outcome::SideTwoWins;
    s.bothDestroyed += r.outcome == Outcome::BothDestroyed;
    s.escapes += isEscape(r.outcome);
    s.unfinished += r.outcome == Outcome::Unfinished;
    s.ticks += r.ticks;
    s.lostSideOne += r.lostSideOne;
    s.lostSideTwo += r.lostSideTwo;
    tickSeconds += r.tickSeconds;
  }
  // The guards leave both rates at 0 for an empty span or zero wall-clock time, instead of
  // dividing by zero. For example, 3 battles with 3000 ticks over 0.5 s give 1000 average ticks
  // and 6000 ticks per second.
  if (s.battles > 0) s.averageTicks = double(s.ticks) / s.battles;
  if (tickSeconds > 0) s.ticksPerSecond = s.ticks / tickSeconds;
  return s;
}

std::string battleLine(const BattleResult& r) {
  std::ostringstream line;
  line << "seed " << r.seed << ": " << outcomeName(r.outcome) << " after " << r.ticks << " ticks, ships lost "
       << r.lostSideOne << " / " << r.lostSideTwo;
  return line.str();
}

void printTable(std::ostream& out, const Summary& s) {
  // Each row is a left-aligned label 22 wide and a right-aligned value 12 wide. With std::fixed,
  // ticks per second is rounded to a whole number, and only average ticks keeps a decimal. The
  // fixed flag and the precision stay set on out after the table.
  const auto row = [&out](std::string_view label, auto value, int decimals = 0) {
    out << std::left << std::setw(22) << label << std::right << std::setw(12) << std::fixed
        << std::setprecision(decimals) << value << '\n';
  };
  row("battles", s.battles);
  row("side 1 wins", s.sideOneWins);
  row("side 2 wins", s.sideTwoWins);
  row("both destroyed", s.bothDestroyed);
  row("escapes", s.escapes);
  row("unfinished", s.unfinished);
  row("average ticks", s.averageTicks, 1);
  row("ships lost by side 1", s.lostSideOne);
  row("ships lost by side 2", s.lostSideTwo);
  row("ticks per second", s.ticksPerSecond);
}

nlohmann::json summaryJson(const Summary& s) {
  return {{"battles", s.battles},
          {"sideOneWins", s.sideOneWins},
          {"sideTwoWins", s.sideTwoWins},
          {"bothDestroyed", s.bothDestroyed},
          {"escapes", s.escapes},
          {"unfinished", s.unfinished},
          {"averageTicks", s.averageTicks},
          {"lostSideOne", s.lostSideOne},
          {"lostSideTwo", s.lostSideTwo},
          {"ticksPerSecond", s.ticksPerSecond}};
}

}  // namespace vx::sim
