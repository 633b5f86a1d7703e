// Figurative faction crests: Concord, Kharesh, Velmari and Primacy.
#include <array>
#include <cmath>
#include <numbers>

#include "art/ui_glow.h"
#include "assetgen/emblems_designs.h"
#include "assetgen/emblems_kit.h"

namespace vx::assetgen::emblems {

namespace {

using art::Metal;
using art::Point2;
using art::uiRgb;

// Reflects the points across the emblem's vertical centre line.
template <std::size_t N>
std::array<Point2, N> mirrored(const std::array<Point2, N>& points) {
  // x becomes 2·kCentre.x − x and y is kept; the point order is kept too, so the copy's outline
  // winds the other way.
  std::array<Point2, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = {2 * kCentre.x - points[i].x, points[i].y};
  return out;
}

// --- Concord ---------------------------------------------------------------------
constexpr Metal kStarMetal{uiRgb(255, 255, 255), uiRgb(96, 130, 190)};
// These are the ellipse's half axes before it is turned by kOrbitTilt radians; orbitPath and
// orbitPoint share all three, so the moon sits on the drawn line.
constexpr art::UiColour kOrbitBlue = uiRgb(150, 205, 255);
constexpr double kOrbitTilt = -0.42, kOrbitRx = 57, kOrbitRy = 19;

// Half of the orbit ellipse: the far half runs behind the star, the near half in front.
void orbitPath(cairo_t* cr, bool nearHalf) {
  // Cairo stores path points in device space, so after the restore the caller's stroke has an even
  // width rather than one squashed by the 57:19 scale.
  cairo_save(cr);
  cairo_translate(cr, kCentre.x, kCentre.y);
  cairo_rotate(cr, kOrbitTilt);
  cairo_scale(cr, kOrbitRx, kOrbitRy);
  cairo_new_sub_path(cr);
  // With y pointing down, 0 to half a turn is the lower half, the side drawn over the star; the
  // other half is drawn under it.
  if (nearHalf) cairo_arc(cr, 0, 0, 1, 0, kTurn / 2);
  else cairo_arc(cr, 0, 0, 1, kTurn / 2, kTurn);
  cairo_restore(cr);
}

// Scales, rotates, then shifts by the centre, the same transform orbitPath applies; angle 0 gives
// about (kCentre.x + 52.0, kCentre.y − 23.2), the raised right end.
Point2 orbitPoint(double angle) {
  const double x = kOrbitRx * std::cos(angle), y = kOrbitRy * std::sin(angle);
  return {kCentre.x + x * std::cos(kOrbitTilt) - y * std::sin(kOrbitTilt),
          kCentre.y + x * std::sin(kOrbitTilt) + y * std::cos(kOrbitTilt)};
}

}  // namespace

// Painted back to front: halo, field, silver rim, far orbit half, both stars, then the glowing
// near half with its moon.
void paintConcord(art::ArtImage& image) {
  cairo_t* cr = image.cr();
  art::halo(cr, kCentre, 64, uiRgb(40, 100, 255), 0.45);
  cairo_pattern_t* field = cairo_pattern_create_radial(kCentre.x - 12, kCentre.y - 14, 4, kCentre.x, kCentre.y, 46);
  art::addStop(field, 0, uiRgb(46, 96, 190));
  art::addStop(field, 1, uiRgb(8, 20, 64));
  cairo_set_source(cr, field);
  circlePath(cr, 46);
  cairo_fill(cr);
  cairo_pattern_destroy(field);
  circlePath(cr, 47);
  circlePath(cr, 42);
  fillPolishedRing(cr, art::metals::kSilver, 17, 111);

  orbitPath(cr, false);
  strokeWith(cr, kOrbitBlue, 0.55, 2.5);
  const auto star = art::starOutline(kCentre, 4, 40, 9);
  // Turned by a quarter of pi so its points fall between the large star's points, and painted
  // first so the large star covers its centre.
  const auto smallStar = art::starOutline(kCentre, 4, 22, 6, std::numbers::pi / 4);
  art::paintFaceted(cr, kCentre, smallStar, kStarMetal);
  art::paintFaceted(cr, kCentre, star, kStarMetal);

  // Angle 0.9 lies between 0 and half a turn, so the moon sits on the near half and is drawn in
  // front of the star.
  const Point2 moon = orbitPoint(0.9);
  const auto nearOrbit = [&](cairo_t* c) {
    orbitPath(c, true);
    strokeWith(c, kOrbitBlue, 1, 3);
    cairo_arc(c, moon.x, moon.y, 5, 0, kTurn);
    art::setSource(c, uiRgb(200, 240, 255));
    cairo_fill(c);
  };
  art::addGlow(image, 3, 1.6, nearOrbit);
  nearOrbit(cr);
}

// --- Kharesh -------------------------------------------------------------------------
namespace {

// Listed clockwise from the left horn tip and symmetric about x = 64, as is kBloodField, an inset
// copy with the same vertex order.
constexpr std::array<Point2, 8> kHornedShield = {{
    {8, 6}, {42, 28}, {64, 18}, {86, 28}, {120, 6}, {108, 62}, {64, 124}, {20, 62},
}};
constexpr std::array<Point2, 8> kBloodField = {{
    {24, 22}, {46, 38}, {64, 31}, {82, 38}, {104, 22}, {97, 62}, {64, 110}, {31, 62},
}};
constexpr std::array<Point2, 4> kBlade = {{{64, 24}, {73, 62}, {64, 116}, {55, 62}}};
constexpr std::array<Point2, 4> kLeftFang = {{{57, 52}, {24, 40}, {40, 62}, {57, 70}}};
constexpr Metal kBladeMetal{uiRgb(255, 214, 150), uiRgb(120, 62, 26)};

}  // namespace

void paintKharesh(art::ArtImage& image) {
  cairo_t* cr = image.cr();
  art::halo(cr, {64, 60}, 66, uiRgb(255, 40, 20), 0.4);
  art::polygonPath(cr, kHornedShield);
  art::fillPolished(cr, art::metals::kBronze, 6, 124);
  // The outline is laid again for the stroke because fillPolished consumes the path, which
  // fillPolishedRing's contract depends on.
  art::polygonPath(cr, kHornedShield);
  strokeWith(cr, uiRgb(40, 14, 6), 1, 1.5);
  cairo_pattern_t* blood = cairo_pattern_create_radial(64, 56, 4, 64, 64, 60);
  art::addStop(blood, 0, uiRgb(220, 40, 24));
  art::addStop(blood, 1, uiRgb(80, 6, 4));
  art::polygonPath(cr, kBloodField);
  cairo_set_source(cr, blood);
  cairo_fill(cr);
  cairo_pattern_destroy(blood);
  art::polygonPath(cr, kBloodField);
  strokeWith(cr, uiRgb(40, 10, 4), 1, 1.5);
  art::paintFaceted(cr, {44, 56}, kLeftFang, kBladeMetal);
  // The right fang mirrors both its outline and its facet centre; the blade goes last so it covers
  // the inner ends of both fangs.
  art::paintFaceted(cr, {2 * kCentre.x - 44, 56}, mirrored(kLeftFang), kBladeMetal);
  art::paintFaceted(cr, {64, 62}, kBlade, kBladeMetal);
}

// --- Velmari ---------------------------------------------------------------------
namespace {

// Each wing: a leading edge from the shoulder up to the wrist, with feathers
// hanging from it, turning outwards towards the tip as a raptor's do.
constexpr Point2 kShoulder{70, 56}, kWrist{106, 18};
struct Feather {
  double along;  // 0 at the shoulder, 1 at the wrist
  double angle;  // radians below the horizontal, pointing outwards
  double length;
};
// The angle falls from 1.4 to 0.34 radians as along rises, so feathers near the shoulder hang
// almost straight down and those at the wrist splay outwards.
constexpr std::array<Feather, 6> kFeathers = {{
    {0.1, 1.4, 42}, {0.28, 1.2, 46}, {0.46, 1.0, 48}, {0.64, 0.78, 46}, {0.82, 0.56, 38}, {1.0, 0.34, 24},
}};
constexpr std::array<Point2, 4> kBody = {{{64, 22}, {72, 56}, {64, 118}, {56, 56}}};
constexpr art::UiColour kVelmariGreen = uiRgb(70, 255, 140);
constexpr double kFeatherWidth = 6.5;

// Side +1 keeps the point and −1 mirrors it across the centre line, so one right-hand design
// serves both wings.
Point2 sided(Point2 p, int side) { return {kCentre.x + side * (p.x - kCentre.x), p.y}; }

// A blade-like feather for the side -1 (left) or +1 (right).
std::array<Point2, 4> featherOutline(const Feather& feather, int side) {
  // The root slides from shoulder to wrist; along 0.46 puts it at about (86.6, 38.5).
  const Point2 root{kShoulder.x + (kWrist.x - kShoulder.x) * feather.along,
                    kShoulder.y + (kWrist.y - kShoulder.y) * feather.along};
  const double dx = std::cos(feather.angle), dy = std::sin(feather.angle);
  const auto at = [&](double along, double across) {
    return sided({root.x + dx * along - dy * across, root.y + dy * along + dx * across}, side);
  };
  // One side runs straight to 70% of the length, the tip sits on the centre line and the root is
  // 13 wide; for the first feather the corner is at 29.4 and the tip at 42.
  return {{at(0, -kFeatherWidth), at(feather.length * 0.7, -kFeatherWidth), at(feather.length, 0),
           at(0, kFeatherWidth)}};
}

void leadingEdges(cairo_t* cr) {
  for (const int side : {-1, 1}) {
    const Point2 from = sided(kShoulder, side), to = sided(kWrist, side);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
  }
}

}  // namespace

void paintVelmari(art::ArtImage& image) {
  cairo_t* cr = image.cr();
  art::halo(cr, {64, 58}, 64, kVelmariGreen, 0.3);
  for (const int side : {-1, 1})
    for (const auto& feather : kFeathers) {
      const auto points = featherOutline(feather, side);
      // The centroid of the two root corners and the tip, with point 1 left out, is used as the
      // facet centre.
      const Point2 middle{(points[0].x + points[2].x + points[3].x) / 3, (points[0].y + points[2].y + points[3].y) / 3};
      art::paintFaceted(cr, middle, points, art::metals::kSilver);
      art::polygonPath(cr, points);
      strokeWith(cr, uiRgb(10, 40, 24), 1, 0.8);
    }
  // Sets a round cap on the context it is given, so on cr the round cap stays in force for every
  // later stroke.
  const auto edgeLight = [&](cairo_t* c) {
    leadingEdges(c);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    strokeWith(c, kVelmariGreen, 1, 3);
  };
  art::addGlow(image, 3, 1.8, edgeLight);
  edgeLight(cr);
  leadingEdges(cr);
  strokeWith(cr, uiRgb(230, 255, 240), 1, 1);
  // Painted after the wings and edges so the body, 56 to 72 wide at y 56, covers the shoulder
  // point (70, 56).
  art::paintFaceted(cr, {64, 56}, kBody, art::metals::kSilver);
  const auto eye = art::starOutline({64, 44}, 2, 8, 3.5, std::numbers::pi / 2);
  art::addGlow(image, 3, 2, [&](cairo_t* c) {
    art::polygonPath(c, eye);
    art::setSource(c, kVelmariGreen);
    cairo_fill(c);
  });
  art::paintFaceted(cr, {64, 44}, eye, {uiRgb(200, 255, 220), uiRgb(20, 140, 70)});
}

// --- Primacy -----------------------------------------------------------------------
namespace {

// Each chevron runs apex, right outer, right inner, notch, left inner, left outer, so [0] is its
// top and [2] one of its two lowest corners.
constexpr std::array<std::array<Point2, 6>, 3> kChevrons = {{
    {{{64, 6}, {120, 66}, {104, 76}, {64, 36}, {24, 76}, {8, 66}}},
    {{{64, 48}, {106, 94}, {92, 104}, {64, 76}, {36, 104}, {22, 94}}},
    {{{64, 88}, {90, 116}, {78, 124}, {64, 108}, {50, 124}, {38, 116}}},
}};
constexpr Metal kViolet{uiRgb(232, 190, 255), uiRgb(64, 18, 112)};

}  // namespace

void paintPrimacy(art::ArtImage& image) {
  cairo_t* cr = image.cr();
  art::halo(cr, {64, 64}, 66, uiRgb(150, 60, 255), 0.4);
  for (const auto& chevron : kChevrons) {
    art::polygonPath(cr, chevron);
    // The apex and lowest y bound the polish, for example 6 and 76 for the top chevron.
    art::fillPolished(cr, kViolet, chevron[0].y, chevron[2].y);
    art::polygonPath(cr, chevron);
    strokeWith(cr, art::metals::kSilver.light, 0.85, 1.2);
  }
  const auto gem = art::starOutline({64, 24}, 2, 8, 4);
  art::addGlow(image, 3, 2, [&](cairo_t* c) {
    art::polygonPath(c, gem);
    art::setSource(c, uiRgb(220, 160, 255));
    cairo_fill(c);
  });
  art::paintFaceted(cr, {64, 24}, gem, {uiRgb(255, 240, 255), uiRgb(120, 60, 200)});
}

}  // namespace vx::assetgen::emblems
