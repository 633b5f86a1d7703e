/*
 * Moves and draws the world around ship 1, which the view holds still. Each tick, vykreslihvezdy
 * turns ship 1's speed and desiredHeading into a shift, stores it in ViewShiftX and ViewShiftY,
 * and scrolls the two star layers by it. odectinepritel then moves map objects, the other ships
 * and every ship's projectiles by that stored shift. prepoctiobjekty applies a whole-pixel offset
 * to the same objects, and zmenmeritko rescales sizes, speeds and positions about the screen
 * centre when MapScale changes.
 */
#include "view/map_view.h"

#include "assets/asset_tables.h"
#include "state/projectiles.h"
#include "state/rounding.h"
#include "state/trig256.h"

namespace vx {

namespace {

// Brightness classes of the near and the far layer.
constexpr std::array<TColor, 5> kNearStarColours = {
    rgbColor(96, 96, 96), rgbColor(128, 128, 160), rgbColor(160, 160, 160), rgbColor(192, 192, 208),
    rgbColor(240, 240, 240)};
constexpr std::array<TColor, 5> kFarStarColours = {
    rgbColor(96, 96, 96), rgbColor(128, 128, 128), rgbColor(160, 160, 112), rgbColor(192, 192, 192),
    rgbColor(240, 240, 240)};

// The far layer drifts slower than the near one; map objects slightly faster
// than the ships, which gives the picture its depth.
constexpr double kNearDrift = 0.8;
constexpr double kFarDrift = 0.666666;
constexpr double kMapObjectDrift = 1.08;
constexpr double kStreakSpeed = 13;  // above this (at zoom 1) near stars become streaks

// Wraps by one extent only: with a width of 800, -3 becomes 797 and 805 becomes 5, and 0 and 800
// themselves are kept.
double wrapped(double v, double extent) {
  if (v < 0) v += extent;
  if (v > extent) v -= extent;
  return v;
}

void wrapStar(TForm1& form, int i) {
  form.StarNearX[i] = wrapped(form.StarNearX[i], form.ScreenWidth);
  form.StarNearY[i] = wrapped(form.StarNearY[i], form.ScreenHeight);
  form.StarFarX[i] = wrapped(form.StarFarX[i], form.ScreenWidth);
  form.StarFarY[i] = wrapped(form.StarFarY[i], form.ScreenHeight);
}

// Pixels off the surface are skipped, so stars at or past the edge are not written.
void plot(Bitmap& surface, int x, int y, Rgb565 colour) {
  if (surface.contains(x, y)) surface.at(x, y) = colour;
}

// Ship speed is divided by the engine part state, 1 when intact and 2 when damaged, so speed 6 on
// damaged engines moves 3 per tick; a state of 0 counts as 1, so nothing divides by zero.
double engineDivisor(const Tlod& ship) { return ship.engineState ? ship.engineState : 1; }

void drawNearStar(TForm1& form, int i, const Tlod& ship1) {
  const double x = form.StarNearX[i], y = form.StarNearY[i];
  const TColor colour = kNearStarColours[std::size_t(form.StarShade[i] % 5)];
  // At zoom 1, stars stay dots while ship 1 goes at 13 or less; at zoom 2 the limit halves to 6.5.
  if (kStreakSpeed / form.ZoomLevel >= ship1.speed) {
    Bitmap& surface = form.Draw.surface();
    const Rgb565 c = toRgb565(colour);
    // The dot covers columns from round(x - 1) up to, but not including, round(x + 1): x = 10.2
    // gives columns 9 and 10.
    const int left = roundToInt(x - 1), top = roundToInt(y - 1);
    for (int dy = 0; dy < roundToInt(y + 1) - top; ++dy)
      for (int dx = 0; dx < roundToInt(x + 1) - left; ++dx) plot(surface, left + dx, top + dy, c);
    return;
  }
  if (i % 3) return;  // at speed only every third star shows, as a streak
  Canvas& canvas = form.Draw.canvas();
  canvas.pen.color = colour;
  // A streak is half of speed times zoom long and runs from the star back against ship 1's
  // direction of travel; speed 20 at zoom 1 gives 10 pixels.
  const double length = ship1.speed * form.ZoomLevel / 2;
  canvas.line(roundToInt(x), roundToInt(y), roundToInt(x - Cos256(ship1.desiredHeading) * length),
              roundToInt(y - Sin256(ship1.desiredHeading) * length));
}

// Maps a value to centre + f * (value - centre): with centre 512 and f 0.5, 612 becomes 562, and
// the centre itself stays put.
void scaleAbout(double& value, double centre, double f) { value = f * (value - centre) + centre; }

void scaleAbout(std::int32_t& value, double centre, double f) { value = roundToInt(f * (value - centre) + centre); }

void rescaleWeapons(Tlod& ship, const TForm1& form, int scale, double f) {
  // An index out of range gives null, and the matching width and height are then set to 0.
  const auto pictureOf = [&form](int index) -> const Bitmap* {
    return index >= 0 && index < form.ImageListParticles.count() ? &form.ImageListParticles[index].picture : nullptr;
  };
  // Only kinds 1 and 2 pick a torpedo image; any other kind leaves the torpedo sizes of all four
  // groups at 0.
  const Bitmap* torpedo = ship.torpedoKind >= 1 && ship.torpedoKind <= 2 ? pictureOf(ship.torpedoImage[ship.torpedoKind])
                                                                          : nullptr;
  for (int g = 1; g <= 4; ++g) {
    // Sizes are taken from the picture divided by the new scale rather than multiplied by f, so
    // repeated scale changes build up no rounding in them.
    ship.torpedoWidth[g] = torpedo ? torpedo->width() / scale : 0;
    ship.torpedoHeight[g] = torpedo ? torpedo->height() / scale : 0;
    const Bitmap* bolt = pictureOf(ship.pulseGroups[g].boltImage);
    ship.pulseWidth[g] = bolt ? bolt->width() / scale : 0;
    ship.pulseHeight[g] = bolt ? bolt->height() / scale : 0;
    TorpedoGroup& tubes = ship.torpedoGroups[g];
    // Speeds and mount radii are doubles and scale by f without rounding; the beam radii further
    // down are integers and are rounded.
    tubes.speed *= f;
    for (auto& radius : tubes.launcherRadius) radius *= f;
    PulseGroup& cannons = ship.pulseGroups[g];
    cannons.boltSpeed *= f;
    for (auto& radius : cannons.cannonRadius) radius *= f;
  }
  // Projectiles in flight scale about the screen centre like the ships, so they keep their place
  // relative to them.
  forEachProjectileInFlight(ship, [&form, f](double& x, double& y) {
    scaleAbout(x, form.CentreX, f);
    scaleAbout(y, form.CentreY, f);
  });
  for (auto& radius : ship.beamRadius) radius = roundToInt(radius * f);
}

void rescaleShip(Tlod& ship, const TForm1& form, int scale, double f) {
  // An imageIndex past the ship image list keeps the old sprite size, while the speeds below are
  // still scaled.
  if (ship.imageIndex < form.ImageListShips.count()) {
    const Bitmap& sprite = form.ImageListShips[ship.imageIndex].picture;
    ship.imageWidth = sprite.width() / scale;
    ship.imageHeight = sprite.height() / scale;
  }
  ship.maxSpeed *= f;
  ship.maxSpeedCopy *= f;
  ship.speed *= f;
  ship.minSpeed *= f;
  ship.radius = roundToInt(ship.radius * f);
  ship.torpedoFlightTime = roundToInt(ship.torpedoFlightTime * f);
  rescaleWeapons(ship, form, scale, f);
}

// Runs after every ship's rescaleShip; ship 1 is scaled too, and a point at CentreX, CentreY is
// left unchanged by scaleAbout.
void rescalePositions(Tlod& ship, const TForm1& form, double f) {
  scaleAbout(ship.x, form.CentreX, f);
  scaleAbout(ship.y, form.CentreY, f);
  for (auto& radius : ship.enginePointRadius) radius = byte(roundToInt(radius * f));
  ship.hitDistance = roundToInt(ship.hitDistance * f);
  scaleAbout(ship.mapPointX, form.CentreX, f);
  scaleAbout(ship.mapPointY, form.CentreY, f);
  for (int e = 1; e <= 3; ++e)
    for (int j = 1; j <= 16; ++j) {
      scaleAbout(ship.trailX[e][j], form.CentreX, f);
      scaleAbout(ship.trailY[e][j], form.CentreY, f);
    }
}

}  // namespace

void generujhvezdy(TForm1& form) {
  // At 800 wide only 244 stars are made, and any other width gets kMaxStars; the star arrays are
  // filled from index 1.
  form.StarCount = form.ScreenWidth == 800 ? 244 : kMaxStars;
  for (int i = 1; i <= form.StarCount; ++i) {
    form.StarNearX[i] = form.random(form.ScreenWidth);
    form.StarNearY[i] = form.random(form.ScreenHeight);
    form.StarFarX[i] = form.random(form.ScreenWidth);
    form.StarFarY[i] = form.random(form.ScreenHeight);
    form.StarShade[i] = form.random(5);
  }
  form.Draw.canvas().pen.color = colors::white;
  form.Draw.canvas().brush.color = colors::yellow;
}

void vykreslihvezdy(TForm1& form) {
  form.Draw.canvas().pen.color = colors::white;
  const Tlod& ship1 = form.Ships[1];
  double vx = 0, vy = 0;
  if (!form.Paused) {
    const int travel = (ship1.desiredHeading - 128) & 255;  // the world moves against ship 1
    // Travel is half a turn from desiredHeading, so heading 10 gives 138; the shift is speed over
    // engine state, so speed 8 on damaged engines (state 2) moves the world 4 per tick.
    vx = Cos256(travel) * ship1.speed / engineDivisor(ship1);
    vy = Sin256(travel) * ship1.speed / engineDivisor(ship1);
  }
  // The shift is stored even when paused, as zero, so odectinepritel moves nothing that tick;
  // odectinepritel reads whatever this function stored last.
  form.ViewShiftX = vx;
  form.ViewShiftY = vy;
  Bitmap& surface = form.Draw.surface();
  if (!surface.drawingEnabled()) return;  // stars are scenery: unseen, they need not move
  for (int i = 1; i <= form.StarCount; ++i) {
    // Near stars move at 0.8 of the shift and far stars at two thirds of it; both layers wrap
    // before they are drawn.
    form.StarNearX[i] += kNearDrift * vx;
    form.StarNearY[i] += kNearDrift * vy;
    form.StarFarX[i] += kFarDrift * vx;
    form.StarFarY[i] += kFarDrift * vy;
    wrapStar(form, i);
    drawNearStar(form, i, ship1);
    plot(surface, roundToInt(form.StarFarX[i]), roundToInt(form.StarFarY[i]),
         toRgb565(kFarStarColours[std::size_t(form.StarShade[i] % 5)]));
  }
}

void odectinepritel(TForm1& form) {
  const double sx = form.ViewShiftX, sy = form.ViewShiftY;
  for (int k = 1; k <= assets::kMapObjectKinds; ++k) {
    form.MapObjectX[k] += kMapObjectDrift * sx;
    form.MapObjectY[k] += kMapObjectDrift * sy;
  }
  // Ship 1 is skipped, since it stays where the view holds it and the rest of the world moves
  // against it.
  for (int n = 2; n <= form.ShipCount; ++n) {
    Tlod& ship = form.Ships[n];
    // A ship with wrecked engines no longer divides its speed down.
    const double e = ship.engineState == kDestroyed ? 1 : engineDivisor(ship);
    // Each other ship moves by the world shift plus its own velocity: with a shift of -4, heading
    // 0, speed 6 and intact engines, x changes by +2.
    ship.x += sx + Cos256(ship.desiredHeading) * ship.speed / e;
    ship.y += sy + Sin256(ship.desiredHeading) * ship.speed / e;
    ship.hitX = roundToInt(Cos256(ship.heading) * ship.speed + ship.hitX + sx);
    ship.hitY = roundToInt(Sin256(ship.heading) * ship.speed + ship.hitY + sy);
    ship.mapPointX = roundToInt(ship.mapPointX + sx);
    ship.mapPointY = roundToInt(ship.mapPointY + sy);
  }
  // The projectiles of every ship, ship 1 included, move by the shift alone here.
  for (int n = 1; n <= form.ShipCount; ++n) moveProjectilesInFlight(form.Ships[n], sx, sy);
}

// Shifts the world by a whole-pixel offset: projectiles, map objects, the other ships with their
// hit points and engine trails, and both star layers; ship 1 itself is not moved.
void prepoctiobjekty(TForm1& form, int dx, int dy) {
  for (int n = 1; n <= form.ShipCount; ++n) moveProjectilesInFlight(form.Ships[n], dx, dy);
  for (int k = 1; k <= assets::kMapObjectKinds; ++k) {
    form.MapObjectX[k] += dx;
    form.MapObjectY[k] += dy;
  }
  for (int n = 2; n <= form.ShipCount; ++n) {
    Tlod& ship = form.Ships[n];
    ship.x += dx;
    ship.y += dy;
    ship.hitX += dx;
    ship.hitY += dy;
    for (int e = 1; e <= 3; ++e)
      for (int j = 1; j <= 16; ++j) {
        ship.trailX[e][j] += dx;
        ship.trailY[e][j] += dy;
      }
  }
  for (int i = 1; i <= form.StarCount; ++i) {
    form.StarNearX[i] += dx;
    form.StarNearY[i] += dy;
    form.StarFarX[i] += kNearDrift * dx;
    form.StarFarY[i] += kNearDrift * dy;
    wrapStar(form, i);
  }
}

void zmenmeritko(TForm1& form, int newScale, int keepMapObjects) {
  // f is the old scale over the new one: going from MapScale 2 to 4 gives 0.5, which halves
  // speeds, sizes and distances from the centre.
  const double f = double(form.MapScale) / newScale;
  form.RadarDivisor = roundToInt(form.RadarDivisor * f);
  // Sizes, speeds and weapons are rescaled first, then map objects unless keepMapObjects is 1,
  // then positions; MapScale is written last because f was taken from its old value.
  for (int n = 1; n <= form.ShipCount; ++n) rescaleShip(form.Ships[n], form, newScale, f);
  if (keepMapObjects != 1)
    for (int k = 1; k <= assets::kMapObjectKinds; ++k) {
      scaleAbout(form.MapObjectX[k], form.CentreX, f);
      scaleAbout(form.MapObjectY[k], form.CentreY, f);
    }
  for (int n = 1; n <= form.ShipCount; ++n) rescalePositions(form.Ships[n], form, f);
  form.MapScale = byte(newScale);
}

}  // namespace vx
