/*
 * Builds the class-against-class win table from matrix results and renders it as CSV. The
 * constructor records every result from both sides, so tally(a, b) and tally(b, a) mirror each
 * other. csv reads those tallies back as win rates.
 */
#include "sim/win_table.h"

#include <iomanip>
#include <sstream>

namespace vx::sim {

namespace {

std::string quoted(const std::string& text) {
  std::string q = "\"";
  // Quotes inside the text are doubled, so a"b becomes "a""b".
  for (char c : text) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + '"';
}

}  // namespace

WinTable::WinTable(std::span<const MatrixClass> classes, std::span<const BattleResult> results)
    : tallies_(classes.size() * classes.size()) {
  for (const MatrixClass& c : classes) names_.push_back(c.name);
  for (const BattleResult& r : results) {
    // A result that has no class on either side (a negative class) is left out of the table.
    if (r.sideOneClass < 0 || r.sideTwoClass < 0) continue;
    // When a class meets itself, both references name the same tally. Each decided battle then
    // gives that tally one win and one loss.
    Tally& one = tallies_[std::size_t(r.sideOneClass * size() + r.sideTwoClass)];
    Tally& two = tallies_[std::size_t(r.sideTwoClass * size() + r.sideOneClass)];
    // Any outcome without a winning side 1 or 2 counts as a draw for both tallies.
    switch (winningSide(r.outcome)) {
      case 1:
        ++one.wins, ++two.losses;
        break;
      case 2:
        ++one.losses, ++two.wins;
        break;
      default:
        ++one.draws, ++two.draws;
    }
  }
}

std::string WinTable::csv() const {
  std::ostringstream out;
  out << "class";
  for (const std::string& name : names_) out << ',' << quoted(name);
  out << '\n' << std::fixed << std::setprecision(3);
  for (int row = 0; row < size(); ++row) {
    out << quoted(name(row));
    for (int column = 0; column < size(); ++column) {
      out << ',';
      // A pairing never fought leaves an empty cell instead of the -1 that winRate returns.
      if (tally(row, column).battles()) out << tally(row, column).winRate();
    }
    out << '\n';
  }
  return out.str();
}

}  // namespace vx::sim
