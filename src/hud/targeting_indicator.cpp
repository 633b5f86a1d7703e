/*
 * Draws, only while drawing is enabled, brackets round the player's living target and numbers
 * beside the ships of the fleet list. Enemy targets (side 2) are bracketed only while enemyShown
 * holds; allied targets (side 1) always are. drawBrackets releases the canvas before blitting
 * bracket pictures onto the surface. writeShipNumbers sets its own brush and font and releases the
 * canvas when done.
 */
#include "hud/targeting_indicator.h"

#include <array>
#include <string>

#include "hud/bracket_layout.h"
#include "hud/player_target.h"
#include "state/named_classes.h"
#include "state/rounding.h"

namespace vx {

namespace {

constexpr int kVisibleOpacity = 50;

// Enemies are bracketed while they can be seen or the sensors hold them; a
// Falchion's cloak hides it from the sensors.
bool enemyShown(const Tlod& ship) {
  // A Falchion held only by sensors stays hidden; it needs opacity above 50 to be shown.
  return ship.opacity > kVisibleOpacity || (ship.sensorVisible == 1 && ship.className != special::kFalchion);
}

// Ships on sides other than 1 and 2 are never numbered.
bool shownInFleetList(const Tlod& ship) { return ship.side == 1 || (ship.side == 2 && enemyShown(ship)); }

void drawBrackets(TForm1& form, const Tlod& target, hud::BracketSet set) {
  form.Draw.canvas().release();
  Bitmap& surface = form.Draw.surface();
  for (const hud::BracketPiece& piece : hud::bracketPieces(target.x, target.y, target.radius, set))
    form.ImageListPanel[piece.item].draw(surface, piece.x, piece.y, 0);
}

void writeShipNumbers(TForm1& form) {
  Canvas& canvas = form.Draw.canvas();
  canvas.brush = {colors::black, BrushStyle::Solid};
  canvas.font.color = colors::white;
  canvas.font.name = "default";
  canvas.font.size = 8;
  // Starts at 2, so ship 1 never gets a number.
  for (int n = 2; n <= form.ShipCount; ++n) {
    const Tlod& ship = form.Ships[n];
    if (ship.hull <= 0 || !shownInFleetList(ship)) continue;
    // The offset shrinks with zoom: 12 units right at zoom 1, 6 at zoom 2, and 24 at zoom 0.5.
    canvas.textOut(roundToInt(ship.x + ship.radius + 12.0 / form.ZoomLevel),
                   roundToInt(ship.y + ship.radius + 5.0 / form.ZoomLevel), std::to_string(n));
  }
  canvas.release();
}

}  // namespace

void zamerovaciukazatel(TForm1& form) {
  if (!form.Draw.drawingEnabled()) return;  // brackets and numbers only: nothing to work out unseen
  if (const Tlod* target = hud::playerTarget(form); target && target->hull > 0) {
    if (target->side == 2 && enemyShown(*target)) drawBrackets(form, *target, hud::BracketSet::Enemy);
    if (target->side == 1) drawBrackets(form, *target, hud::BracketSet::Allied);
  }
  if (form.FleetListShown) writeShipNumbers(form);
}

}  // namespace vx
