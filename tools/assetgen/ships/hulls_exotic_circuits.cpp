/*
 * Lays out circuit traces on a square grid inside a region, then paints them as dark grooves
 * holding lit lines with a bright node at each end. circuitTraces draws random start cells within
 * the region's reach and hands each one to a single TraceLayout. That layout's shared set of taken
 * cells stops later traces from reusing a grid point of an earlier one. A cell is free only when
 * it is untaken and lies more than 0.6 grid steps inside the region.
 */
#include "assetgen/ships/hulls_exotic_circuits.h"

#include <cmath>
#include <set>
#include <utility>

#include "art/noise.h"
#include "art/ui_colour.h"

namespace vx::assetgen::ships::exotic {

namespace {

using Cell = std::pair<int, int>;
// The eight grid steps in turning order. An even index runs along an axis, and adding 1 or 7
// modulo 8 turns 45 degrees one way or the other.
constexpr Cell kDirections[8] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

class TraceLayout {
 public:
  TraceLayout(const std::vector<art::Contour>& region, double step) : region_(region), step_(step) {}

  Vec2 at(Cell c) const { return {c.first * step_, c.second * step_}; }
  bool free(Cell c) const {
    const Vec2 p = at(c);
    return !taken_.contains(c) && art::signedDistance(region_, {p.x, p.y}) > step_ * 0.6;
  }

  // Walks from `start`, mostly straight, sometimes bending by 45 degrees.
  Poly walk(Cell start, art::ArtRandom& random) {
    // Doubling keeps the first heading at an even index, so every trace starts along an axis.
    int heading = random.integer(0, 3) * 2;  // starts along the grid
    Cell cell = start;
    Poly path{at(cell)};
    taken_.insert(cell);
    for (int leg = random.integer(2, 4); leg > 0; --leg) {
      const Cell d = kDirections[heading];
      int steps = 0;
      for (int run = random.integer(1, 4); run > 0; --run) {
        const Cell next{cell.first + d.first, cell.second + d.second};
        if (!free(next)) break;
        cell = next;
        taken_.insert(cell);
        ++steps;
      }
      // A leg that cannot take a single step ends the walk. A trace blocked at its start keeps one
      // point, and circuitTraces drops it.
      if (steps == 0) break;
      path.push_back(at(cell));
      heading = (heading + (random.real() < 0.5 ? 1 : 7)) % 8;
    }
    return path;
  }

 private:
  const std::vector<art::Contour>& region_;
  double step_;
  std::set<Cell> taken_;
};

void tracePath(cairo_t* cr, const Poly& trace) {
  for (const Vec2& p : trace) cairo_line_to(cr, p.x, p.y);
}

}  // namespace

std::vector<Poly> circuitTraces(const std::vector<art::Contour>& region, double step, int count, std::uint64_t seed) {
  double reach = 0;
  for (const art::Contour& c : region)
    for (const art::Point2& p : c) reach = std::max({reach, std::abs(p.x), std::abs(p.y)});
  // The grid half-width in cells. For example, a reach of 60 px with a step of 4 gives 16, so
  // start cells are drawn in -16..16 on both axes.
  const int cells = int(reach / step) + 1;
  TraceLayout layout(region, step);
  art::ArtRandom random(seed);
  std::vector<Poly> traces;
  // Capped at 40 tries per wanted trace, so a cramped region returns fewer than `count` traces
  // instead of looping.
  for (int attempt = 0; attempt < count * 40 && int(traces.size()) < count; ++attempt) {
    const Cell start{random.integer(-cells, cells), random.integer(-cells, cells)};
    if (!layout.free(start)) continue;
    Poly trace = layout.walk(start, random);
    if (trace.size() >= 2) traces.push_back(std::move(trace));
  }
  return traces;
}

void paintCircuits(art::ReliefCanvas& canvas, const std::vector<Poly>& traces, const art::Rgb& light) {
  canvas.overlay([&](cairo_t* cr) {
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    art::setSource(cr, art::uiRgb(10, 14, 12), 0.7);
    for (const Poly& trace : traces) {
      cairo_new_sub_path(cr);
      tracePath(cr, trace);
    }
    cairo_stroke(cr);
  });
  const art::UiColour lit{light.r, light.g, light.b};
  canvas.addLight(
      [&](cairo_t* cr) {
        cairo_set_line_width(cr, 0.9);
        art::setSource(cr, lit.scaled(0.7));
        for (const Poly& trace : traces) {
          cairo_new_sub_path(cr);
          tracePath(cr, trace);
        }
        cairo_stroke(cr);
        art::setSource(cr, lit);
        for (const Poly& trace : traces) {
          cairo_arc(cr, trace.back().x, trace.back().y, 1.3, 0, kTurn);
          cairo_fill(cr);
        }
      },
      2, 1.2);
}

}  // namespace vx::assetgen::ships::exotic
