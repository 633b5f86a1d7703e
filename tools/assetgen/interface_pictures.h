#pragma once
// Painters of the battle interface pictures (game/interface/), and the
// console parts they share so the panel and its wings read as one console.
#include <cstdint>
#include <string_view>

#include "art/art_image.h"
#include "art/ui_metal.h"
#include "art/ui_text.h"

namespace vx::assetgen::interface {

art::ArtImage paintConsole();  // the bottom panel
enum class Side { Left, Right };
art::ArtImage paintWing(Side side);
art::ArtImage paintPausedPlate();

// The console's top rail ends at this row; below it sit the recessed bays.
inline constexpr double kRailBottom = 8;

// Gunmetal over the whole image with the top rail and bottom lip that run
// unbroken across the panel and both wings.
void paintConsoleBody(art::ArtImage& image, std::uint32_t seed);
// A recessed face plate with cut corners, the top-left one cut `topLeftCut`
// deep; the first form adds a small caption in that corner.
void paintBay(cairo_t* cr, art::Box box, std::string_view caption, std::uint32_t seed);
void paintBay(cairo_t* cr, art::Box box, std::uint32_t seed, double topLeftCut);
// Small condensed capitals, baseline at y.
void paintLabel(cairo_t* cr, double x, double y, std::string_view text, art::Align align = art::Align::Left,
                art::UiColour colour = art::palette::kLabel);
double labelWidth(cairo_t* cr, std::string_view text);
// A black inset where the game writes a number in its 8-point sans face; the
// text cell's top-left corner is (x, y).
void paintReadoutBox(cairo_t* cr, double x, double y, double width);

}  // namespace vx::assetgen::interface
