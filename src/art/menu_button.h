#pragma once
// Console push buttons of the menus, in their resting and mouse-over forms.
#include <string_view>

#include "art/art_image.h"
#include "art/ui_colour.h"
#include "art/ui_metal.h"
#include "art/ui_text.h"

namespace vx::art {

struct ButtonLook {
  UiColour accent = palette::kAccentCyan;  // indicator strip and mouse-over glow
  Align align = Align::Centre;
  double readoutWidth = 0;  // a sunk window at the right end for a word the game writes
};

// A bevelled dark-blue plate filling `box` with its label; `lit` is the same
// button brighter, with a glowing rim and label.
void paintButton(ArtImage& image, Box box, std::string_view label, bool lit, const ButtonLook& look);

// The resting form alone, for a button that is part of a larger picture.
void paintButtonFace(cairo_t* cr, Box box, std::string_view label, const ButtonLook& look);

}  // namespace vx::art
