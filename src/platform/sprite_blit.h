#pragma once
// The transform loops behind picture drawing: a source rectangle scaled, or
// scaled and turned, onto a destination, clipped to the destination.
#include "platform/bitmap.h"
#include "platform/pixel_ops.h"

namespace vx {

// `from` (inside src) stretched into `to` by nearest-neighbour sampling.
void blitScaled(Bitmap& dest, const Rect& to, const Bitmap& src, const Rect& from,
                const BlitStyle& style);

struct TurnedPlacement {
  int centreX = 0, centreY = 0;
  int width = 0, height = 0;  // size before turning
  int angle = 0;              // 256 steps per turn, clockwise on screen
};

// `from` scaled to width x height, turned about its centre and centred on the
// placement's centre. At angle 0 it covers the same pixels as blitScaled into
// the rectangle of that size whose top-left is (centreX - width / 2, centreY - height / 2).
// With a key colour only `inked` (inside `from`, every pixel of `from` outside
// it of the key colour) is sampled: smoke puffs are mostly key colour.
void blitTurned(Bitmap& dest, const TurnedPlacement& at, const Bitmap& src, const Rect& from,
                const BlitStyle& style, const Rect& inked);

// The smallest part of `from` holding every pixel not of the key colour;
// empty when there is none.
Rect inkBox(const Bitmap& src, const Rect& from, Rgb565 key);

}  // namespace vx
