// The main menu console: sections painted on one screen-sized canvas, cut
// into the frame pieces at their places.
#include <array>

#include "art/menu_cutout.h"
#include "art/ui_glow.h"
#include "assetgen/menu_console.h"
#include "assetgen/menu_parts.h"

namespace vx::assetgen {

namespace console {

void hairline(cairo_t* cr, double x1, double y1, double x2, double y2, art::UiColour colour, double alpha) {
  art::setSource(cr, colour, alpha);
  cairo_set_line_width(cr, 1);
  // The 0.5 offset puts a 1-pixel line on pixel centres, so it fills one row or column instead of
  // smearing across two.
  cairo_move_to(cr, x1 + 0.5, y1 + 0.5);
  cairo_line_to(cr, x2 + 0.5, y2 + 0.5);
  cairo_stroke(cr);
}

namespace {

constexpr int kGlowRadius = 2;
constexpr double kGlowGain = 1.8;

}  // namespace

std::vector<NamedPicture> paintFramePieces(std::span<const Section* const> sections,
                                           std::span<const FramePiece> pieces) {
  // One canvas the size of the screen, so sections drawn in screen coordinates land where the
  // pieces are cut.
  art::ArtImage screen(menu::kScreenWidth, menu::kScreenHeight);
  // Each layer is painted across all sections before the next starts, so no section's metal covers
  // another's lights or labels.
  for (const auto* section : sections) section->paintMetal(screen.cr());
  // Lights go into the blurred glow pass first and are painted again crisp on top; labels get no
  // glow.
  art::addGlow(screen, kGlowRadius, kGlowGain, [&](cairo_t* glow) {
    for (const auto* section : sections) section->paintLights(glow);
  });
  for (const auto* section : sections) section->paintLights(screen.cr());
  for (const auto* section : sections) section->paintLabels(screen.cr());

  std::vector<NamedPicture> pictures;
  for (const auto& piece : pieces) {
    const auto& p = piece.place;
    // Each piece is cut at its place in screen coordinates; the result follows the order of the
    // pieces.
    pictures.push_back({piece.name, art::cutOut(screen, p.x, p.y, p.width, p.height)});
  }
  return pictures;
}

}  // namespace console

namespace {

using console::FramePiece;

constexpr std::array<FramePiece, 15> kFramePieces = {{
    {"lefttopup", menu::kLeftTopUp},
    {"topline", menu::kTopLine},
    {"lefttopdown", menu::kLeftTopDown},
    {"topline2", menu::kTopLine2},
    {"lefttopdown2", menu::kLeftTopDown2},
    {"topline3", menu::kTopLine3},
    {"leftbottomup", menu::kLeftBottomUp},
    {"bottomline", menu::kBottomLine},
    {"textleft", menu::kTextLeft},
    {"texttop", menu::kTextTop},
    {"textright", menu::kTextRight},
    {"textbottom", menu::kTextBottom},
    {"mapaleft", menu::kMapLeft},
    {"mapa", menu::kMapGrid},
    {"maparight", menu::kMapRight},
}};

// Section order sets the paint order within each layer.
constexpr std::array<const console::Section*, 4> kSections = {
    &console::kCommandColumn, &console::kRails, &console::kInfoFrame, &console::kMapFrame};

}  // namespace

std::vector<NamedPicture> paintConsoleFrame() { return console::paintFramePieces(kSections, kFramePieces); }

}  // namespace vx::assetgen
