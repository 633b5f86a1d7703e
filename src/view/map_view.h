#pragma once
// The battle seen from above with ship 1 fixed at the centre: the world moves
// around it, two star layers drift behind, and zooming rescales everything
// about the centre.
#include "state/form.h"

namespace vx {

// A new star field for the current display size.
void generujhvezdy(TForm1& form);

// This tick's view shift (opposite to ship 1's motion; none while paused),
// the stars moved by it and drawn.
void vykreslihvezdy(TForm1& form);

// Applies the view shift to the world and moves ships 2..ShipCount.
void odectinepritel(TForm1& form);

// Scrolls the map by whole pixels (ship 1 stays put).
void prepoctiobjekty(TForm1& form, int dx, int dy);

// Changes the zoom divisor to newScale (1, 2 or 4); keepMapObjects = 1 leaves
// the map objects where they are. The caller sets ZoomLevel.
void zmenmeritko(TForm1& form, int newScale, int keepMapObjects);

}  // namespace vx
