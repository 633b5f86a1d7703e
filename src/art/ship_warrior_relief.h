#pragma once
// A hull seen from above, built up as a relief: plates of coloured material
// stacked into a height map, engraved seams, markings and lights. Rendering
// lights the relief from the upper left, so bevels, seams and the shadows
// upper decks cast on lower ones agree everywhere and read at any scale.
#include <cstdint>
#include <span>
#include <vector>

#include "art/art_image.h"
#include "art/fx_color.h"
#include "art/menu_metalwork.h"

namespace vx::art {

struct HullMaterial {
  Rgb colour;
  double gloss = 0.3;  // strength of the highlight where the surface faces the light
  double grain = 0.1;  // broad mottling of the plating (0 = even)
};

// How a plate stands on what lies beneath it: a rim sloping up over `bevel`
// pixels to `raise`, then a crown rising a further `dome` over `domeReach`
// pixels towards its middle (0 keeps the top flat).
struct PlateProfile {
  double raise = 2;
  double bevel = 1.5;
  double dome = 0;
  double domeReach = 8;
};

// Glow around the lights once the hull is rendered.
struct LightHalo {
  int radius = 3;
  double gain = 1.5;
};

class HullRelief {
 public:
  // Coordinates are image pixels (pixel centres at +0.5); `seed` fixes the grain.
  HullRelief(int width, int height, std::uint32_t seed);

  // Lays a plate on top of what is there (antialiased closed outline).
  void plate(std::span<const Point2> outline, const HullMaterial& material, const PlateProfile& profile);
  // Cuts a seam of `width` pixels and `depth` into the hull along an open
  // line (negative depth raises a rib); nothing happens off the hull.
  void groove(std::span<const Point2> line, double width, double depth);
  // Paints a marking on the hull inside the outline, without changing its shape.
  void mark(std::span<const Point2> outline, const Rgb& colour, double opacity = 1);
  // Diagonal warning stripes of two colours, `period` pixels per pair.
  void markStriped(std::span<const Point2> outline, const Rgb& first, const Rgb& second, double period);
  // Light given off by the hull (unaffected by shading): windows, seams, nozzles.
  void light(std::span<const Point2> outline, const Rgb& colour);
  void lightLine(std::span<const Point2> line, double width, const Rgb& colour);
  void lightSpot(Point2 centre, double radius, const Rgb& colour);

  // Replaces the image (same size) by the lit hull, transparent off the hull,
  // with the lights' glow spilling around them.
  void render(ArtImage& image, const LightHalo& halo) const;

 private:
  struct Cell {
    double height = 0, coverage = 0, gloss = 0, grain = 0;
    Rgb albedo, light;
  };
  // Calls visit(cell, px, py) for every cell of the box around `points`
  // grown by `margin`, (px, py) being the pixel centre.
  template <typename Visit>
  void forEachCellNear(std::span<const Point2> points, double margin, Visit visit);
  double heightAt(int x, int y) const;  // 0 off the picture
  Rgb shade(int x, int y, double maxHeight) const;
  double shadowAt(int x, int y, double maxHeight) const;

  int width_, height_;
  std::uint32_t seed_;
  std::vector<Cell> cells_;
};

}  // namespace vx::art
