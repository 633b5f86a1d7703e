/*
 * Places battle pictures on the draw surface. Map objects come from a nebula list holding three
 * pictures per object, one per zoom. Ships are sprites rotated to their heading, alpha-blended
 * unless fully opaque. drawShip puts ship 1 at the view centre and any other ship at its rounded
 * position.
 */
#include "shell/ship_drawing.h"

#include "state/rounding.h"

namespace vx {

void drawMapObjects(TForm1& form) {
  if (form.EffectsLevel == 0) return;
  // Zoom 1 takes picture 0, zoom 2 picture 1, any other zoom picture 2 of each object's three.
  const int zoomPicture = form.ZoomLevel == 1 ? 0 : form.ZoomLevel == 2 ? 1 : 2;
  // Also stops when the list lacks an object's last picture: object k needs more than 3k-1 images,
  // e.g. k=2 needs 6.
  for (int k = 1; k <= form.MapObjectCount && form.MapObjectImageCount > 3 * k - 1; ++k) {
    const PictureItem& item = form.ImageListNebulae[3 * (k - 1) + zoomPicture];
    // The picture follows draw order k, but the position comes from the entry MapObjectOrder
    // names.
    const int kind = form.MapObjectOrder[k];
    // Half the picture size is subtracted to centre it, e.g. a 64-wide picture at x 300 starts at
    // 268.
    item.draw(form.Draw.surface(), roundToInt(form.MapObjectX[kind] - item.picture.width() / 2.0),
              roundToInt(form.MapObjectY[kind] - item.picture.height() / 2.0), 0);
  }
}

void drawShipAt(TForm1& form, const Tlod& ship, int x, int y) {
  // An image index past the ship list draws nothing.
  if (ship.imageIndex >= form.ImageListShips.count()) return;
  const PictureItem& sprite = form.ImageListShips[ship.imageIndex];
  if (ship.opacity >= 255)
    sprite.drawRotate(form.Draw.surface(), x, y, ship.imageWidth, ship.imageHeight, 0, ship.heading);
  else
    sprite.drawRotateAlpha(form.Draw.surface(), x, y, ship.imageWidth, ship.imageHeight, 0, ship.heading,
                           ship.opacity);
}

void drawShip(TForm1& form, int n) {
  if (!form.Draw.drawingEnabled()) return;  // unseen, no sprite needs placing
  const Tlod& ship = form.Ships[n];
  if (n == 1)
    drawShipAt(form, ship, form.CentreX, form.CentreY);
  else
    drawShipAt(form, ship, roundToInt(ship.x), roundToInt(ship.y));
}

}  // namespace vx
