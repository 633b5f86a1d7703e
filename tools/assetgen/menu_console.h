#pragma once
// The main menu console is painted whole on a screen-sized canvas and then
// cut into its frame pieces, so the pieces meet seamlessly. Each section
// paints its plates, its lights (painted a second time, blurred, for their
// glow) and its labels (crisp, without glow, so small letters stay legible).
#include <span>

#include <cairo.h>

#include "art/menu_palette.h"
#include "art/menu_plate.h"
#include "art/ui_text.h"
#include "assetgen/menu_parts.h"
#include "frontend/menu_layout.h"

namespace vx::assetgen::console {

struct Section {
  void (*paintMetal)(cairo_t* cr);
  void (*paintLights)(cairo_t* cr);
  void (*paintLabels)(cairo_t* cr);
};

extern const Section kCommandColumn;  // title block, fleet yard panel, command head and foot
extern const Section kRails;          // the long rules across the screen
extern const Section kInfoFrame;      // the frame of the info text panel
extern const Section kMapFrame;       // the fleet setup map with its grid

// The metal of every frame plate.
inline constexpr art::PlateLook kFrameMetal{.top = art::menu_palette::kFrameTop,
                                            .bottom = art::menu_palette::kFrameBottom};

// Panel headings: small spaced capitals.
inline constexpr art::TextStyle kHeading{.size = 10, .tracking = 1.6};

constexpr art::Box boxOf(menu::Place place) {
  return {double(place.x), double(place.y), double(place.width), double(place.height)};
}

// The left column's plates end here; the rails beside them start here.
inline constexpr double kColumnRight = 129;

struct FramePiece {
  const char* name;
  menu::Place place;
};

// Paints the sections on one screen-sized canvas and cuts out the pieces.
std::vector<NamedPicture> paintFramePieces(std::span<const Section* const> sections,
                                           std::span<const FramePiece> pieces);

// A one-pixel light line between pixel centres of the given rows or columns.
void hairline(cairo_t* cr, double x1, double y1, double x2, double y2, art::UiColour colour, double alpha);

}  // namespace vx::assetgen::console
