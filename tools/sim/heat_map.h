#pragma once
// The matrix as one picture: a cell per pairing coloured by the row class's
// win rate against the column class, names along both edges, and a legend.
// A row that is mostly blue loses to its equals in price: it is over-priced.
#include <string>

#include "sim/win_table.h"

namespace vx::sim {

struct HeatMapLayout {
  int cell = 0;         // side of one cell
  int fontSize = 0;     // of the class names
  int labelMargin = 0;  // room for the longest name, left and above the grid
  int width = 0, height = 0;
};

HeatMapLayout heatMapLayout(const WinTable& table);

// The picture as PNG bytes; title is written above it.
std::string heatMapPng(const WinTable& table, const std::string& title);

}  // namespace vx::sim
