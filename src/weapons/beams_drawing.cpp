/*
 * Draws one tick of a firing beam: a glow sprite on the emitter's mount point, then a wide outer
 * line and a one-pixel inner core from that mount to the strike point. The strike point is either
 * the spot on the target's shield radius that faces the shooter or one of the target's own mount
 * points, picked by the shooter's beamImpactEmitter. Colours come from a per-faction table, with a
 * fallback for unknown codes. Two named classes override only the outer colour. Line width and
 * glow size shrink as ZoomLevel grows.
 */
#include "weapons/beams_drawing.h"

#include <array>
#include <cmath>
#include <string_view>

#include "state/named_classes.h"
#include "state/rounding.h"
#include "state/trig256.h"

namespace vx {

namespace {

constexpr int kEmitterGlow = 20;

struct BeamColours {
  TColor outerOnShield, outerOnHull;
  TColor inner, innerZoomedOut;  // the core thins to a tinted line at zoom 4
};

constexpr TColor kRed = rgbColor(255, 0, 0), kYellow = rgbColor(255, 255, 0), kWhite = rgbColor(255, 255, 255);
constexpr TColor kGreen = rgbColor(0, 255, 0), kDarkGreen = rgbColor(0, 128, 0), kSkyBlue = rgbColor(0, 128, 255);

// By faction code 1..6.
constexpr std::array<BeamColours, 6> kFactionColours = {{
    {kRed, kRed, kYellow, rgbColor(255, 102, 0)},
    {kDarkGreen, kDarkGreen, kYellow, rgbColor(114, 168, 0)},
    {kGreen, kGreen, kWhite, rgbColor(82, 254, 90)},
    {kYellow, kYellow, kWhite, rgbColor(251, 254, 133)},
    {kGreen, kGreen, kWhite, rgbColor(82, 254, 90)},
    {kSkyBlue, rgbColor(0, 0, 255), kWhite, kSkyBlue},
}};
constexpr BeamColours kUnknownFactionColours = {kYellow, kYellow, kWhite, kWhite};

// Two classes fire beams of their own colour, whatever their faction.
struct ClassColour {
  std::string_view className;
  TColor outer;
};
constexpr std::array<ClassColour, 2> kClassColours = {{
    {special::kTessel, rgbColor(210, 0, 255)},
    {special::kZerath, kSkyBlue},
}};

// Codes outside 1..6, such as 0 or 7, get the fallback colours, so the table is never indexed out
// of bounds; code 6 reads index 5.
const BeamColours& factionColours(int factionCode) {
  if (factionCode < 1 || factionCode > int(kFactionColours.size())) return kUnknownFactionColours;
  return kFactionColours[std::size_t(factionCode - 1)];
}

// The class override is checked first and ignores onShield, while drawBeam still takes the inner
// core colour from the faction.
TColor outerColour(const Tlod& ship, bool onShield) {
  for (const ClassColour& special : kClassColours)
    if (ship.className == special.className) return special.outer;
  const BeamColours& colours = factionColours(ship.factionCode);
  return onShield ? colours.outerOnShield : colours.outerOnHull;
}

// Zoom 1 gives 3 pixels and zoom 2 gives 2; any other zoom, including 4, gives 1.
int outerWidth(int zoom) { return zoom == 1 ? 3 : zoom == 2 ? 2 : 1; }

struct Spot {
  double x, y;
};

// A mount point: `radius` from the ship's centre at `angle` off its heading.
Spot mountPoint(const Tlod& ship, int angle, double radius) {
  // The mount angle is added to the heading in the same 256-step units that Cos256 and Sin256
  // take.
  return {ship.x + radius * Cos256(angle + ship.heading), ship.y + radius * Sin256(angle + ship.heading)};
}

Spot strikePoint(const Tlod& ship, const Tlod& target, bool onShield) {
  if (onShield) {
    // The point of the shield bubble that faces the firing ship.
    const double dx = ship.x - target.x, dy = ship.y - target.y;
    const double distance = std::hypot(dx, dy);
    // When shooter and target share a point the direction is undefined, so the beam strikes the
    // centre and the division is never done.
    if (distance == 0) return {target.x, target.y};
    // For example, a shooter 100 units to the right of a target of radius 40 gives a strike point
    // at target.x + 40.
    return {target.x + target.radius * dx / distance, target.y + target.radius * dy / distance};
  }
  const int impact = ship.beamImpactEmitter;
  // The index is the shooter's choice but names the target's mount; anything outside
  // 1..kBeamEmitters strikes the centre.
  if (impact < 1 || impact > kBeamEmitters) return {target.x, target.y};
  return mountPoint(target, target.beamAngle[impact], target.beamRadius[impact]);
}

void drawGlow(TForm1& form, Spot at) {
  // The glow is skipped unless the image list holds an entry at index kEmitterGlow.
  if (form.ImageListParticles.count() <= kEmitterGlow) return;
  const PictureItem& glow = form.ImageListParticles[kEmitterGlow];
  // At zoom 2 the glow is drawn at a quarter of its cell size; at zoom 1 it is drawn at half.
  const double shrink = 2.0 * form.ZoomLevel;
  glow.drawRotate(form.Draw.surface(), roundToInt(at.x), roundToInt(at.y), roundToInt(glow.cellWidth() / shrink),
                  roundToInt(glow.cellHeight() / shrink), 0, 0);
}

void drawLine(Canvas& canvas, Spot from, Spot to, TColor colour, int width) {
  canvas.pen.color = colour;
  canvas.pen.width = width;
  canvas.line(roundToInt(from.x), roundToInt(from.y), roundToInt(to.x), roundToInt(to.y));
}

}  // namespace

void drawBeam(TForm1& form, const Tlod& ship, int emitter, const Tlod& target, bool onShield) {
  const Spot from = mountPoint(ship, ship.beamAngle[emitter], ship.beamRadius[emitter]);
  const Spot to = strikePoint(ship, target, onShield);
  drawGlow(form, from);
  Canvas& canvas = form.Draw.canvas();
  const BeamColours& colours = factionColours(ship.factionCode);
  drawLine(canvas, from, to, outerColour(ship, onShield), outerWidth(form.ZoomLevel));
  // The core is drawn after the outer line so that it lies on top of it.
  drawLine(canvas, from, to, form.ZoomLevel >= 4 ? colours.innerZoomedOut : colours.inner, 1);
  canvas.release();
}

}  // namespace vx
