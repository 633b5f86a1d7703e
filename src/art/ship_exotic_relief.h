#pragma once
// Solid hull parts painted pixel by pixel: each part is a flat outline that
// rises from its edge into a dome, a faceted crystal or a bevelled slab, and
// is lit from the upper left, so simple polygons read as shaped, glossy
// bodies. Parts stack in order and cast soft shadows on what lies beneath.
// Coordinates are pixels relative to the picture's centre.
#include <functional>
#include <span>
#include <vector>

#include "art/art_image.h"
#include "art/fx_color.h"
#include "art/fx_light_field.h"
#include "art/menu_metalwork.h"

namespace vx::art {

using Contour = std::vector<Point2>;  // a closed polygon

// Distance from p to the nearest edge of the contours, positive inside
// (even-odd rule, so an inner contour cuts a hole).
double signedDistance(std::span<const Contour> contours, Point2 p);

// How the surface rises with depth d (pixels in from the edge).
enum class Profile {
  Dome,   // rounds over within `depth`, flat beyond
  Facet,  // straight faces up to `depth`, then a flat table; where the part is
          // narrower than twice `depth` the faces meet in sharp ridges
  Slab,   // a rounded bevel `depth` wide, then a flat top
};
struct Rise {
  Profile profile = Profile::Dome;
  double depth = 6;
  double height = 6;
};
double riseAt(const Rise& rise, double d);

// What the surface is at a point: its colour, light of its own, and a small
// height offset for ribs, veins and panel grooves.
struct Texel {
  Rgb albedo;
  Rgb glow;
  double bump = 0;
};
using Texture = std::function<Texel(Point2 p, double depth)>;
Texture plain(Rgb albedo);

struct Finish {
  double ambient = 0.3;
  double shine = 0.35;  // strength of the highlight
  double gloss = 20;    // its tightness
  Rgb sheen{1, 1, 1};
};

struct ReliefPart {
  std::vector<Contour> contours;
  Rise rise;
  Texture texture;
  Finish finish;
  double shadow = 0;  // how far (pixels) its shadow falls down-right onto earlier parts
};

class ReliefCanvas {
 public:
  // `floor` is the darkest colour a covered pixel may take: black is the
  // game's transparent colour, so the hull's deepest shadows must stay above it.
  ReliefCanvas(int width, int height, Rgb floor);

  int width() const { return field_.width(); }
  int height() const { return field_.height(); }

  void add(const ReliefPart& part);
  // A Cairo layer drawn in centred coordinates, laid over the hull.
  void overlay(const std::function<void(cairo_t*)>& draw);
  // Light drawn in centred coordinates: added as drawn and, blurred by
  // `radius` and scaled by `gain`, as a halo around it.
  void addLight(const std::function<void(cairo_t*)>& draw, int radius, double gain);
  void glow(Point2 at, double radius, const Rgb& colour);
  void streak(Point2 from, Point2 to, double width, const Rgb& colour);

  // Lifts covered shadows to the floor and paints the result onto `sprite`.
  void finishInto(ArtImage& sprite) const;

 private:
  Point2 centred(int x, int y) const;
  ArtImage layer(const std::function<void(cairo_t*)>& draw) const;

  LightField field_;
  std::vector<double> cover_;
  Rgb floor_;
};

}  // namespace vx::art
