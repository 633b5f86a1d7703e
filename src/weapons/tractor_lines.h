#pragma once
// The tractor beam as drawn: a flicker of lines from the holder to its target.
#include "state/form.h"

namespace vx {

// Draws 20 / ZoomLevel lines from the holder's centre to random points on the
// target, in shades of blue or, for a Synthex holder, of green; keeps the last
// line's end in the holder's tractorLineX/Y.
void drawTractorLines(TForm1& form, Tlod& holder, const Tlod& target, bool synthex);

}  // namespace vx
