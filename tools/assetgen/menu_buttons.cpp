// The menu's push buttons, the separator plate and the ship strip arrows.
#include <array>

#include "art/menu_button.h"
#include "art/menu_palette.h"
#include "art/menu_plate.h"
#include "art/ui_glow.h"
#include "assetgen/menu_parts.h"

namespace vx::assetgen {

namespace {

using art::Align;
using art::ButtonLook;
namespace palette = art::palette;

// Each row yields two pictures, plain and lit, both the size of the row's place.
struct ButtonEntry {
  const char* name;  // the lit form is name + "2"
  menu::Place place;
  const char* label;
  ButtonLook look;
};

constexpr ButtonLook kCommand{};
constexpr ButtonLook kLaunch{.accent = palette::kAccentAmber};
constexpr ButtonLook kLeave{.accent = palette::kAlertRed};
// Level switches align their label left and keep a readout 4 pixels narrower than the level word
// width.
constexpr ButtonLook kLevelSwitch{.align = Align::Left, .readoutWidth = menu::kLevelWordWidth - 4};

// The order here sets the order of the returned list; menu.cpp then looks each picture up by name
// against its table, so only the names must match.
constexpr std::array<ButtonEntry, 13> kButtons = {{
    {"add", menu::kAddButton, "ADD SHIP", kCommand},
    {"target", menu::kTargetButton, "SET TARGET", kCommand},
    {"remove", menu::kRemoveButton, "REMOVE", kCommand},
    {"autotarget", menu::kAutoTargetButton, "AUTO TARGET", kCommand},
    {"reset", menu::kResetButton, "RESET", kCommand},
    {"start", menu::kStartButton, "START BATTLE", kLaunch},
    {"exit", menu::kExitButton, "EXIT", kLeave},
    {"effects", menu::kEffectsButton, "EFFECTS", kLevelSwitch},
    {"sounds", menu::kSoundsButton, "SOUND", kLevelSwitch},
    {"prev", menu::kPrevButton, "< PREV", kCommand},
    {"next", menu::kNextButton, "NEXT >", kCommand},
    {"savebattle", menu::kSaveBattleButton, "SAVE BATTLE", kCommand},
    {"stats", menu::kStatsButton, "STATISTICS", kCommand},
}};

art::ArtImage paintButtonPicture(const ButtonEntry& button, bool lit) {
  // The canvas comes from the place, so the box below covers the whole picture.
  art::ArtImage image = canvasFor(button.place);
  const art::Box box{0, 0, double(button.place.width), double(button.place.height)};
  art::paintButton(image, box, button.label, lit, button.look);
  return image;
}

// The plate between the column's command buttons and its launch buttons: a
// blank, vented strip with an amber hazard line.
art::ArtImage paintSeparator() {
  art::ArtImage image = canvasFor(menu::kColumnBar);
  cairo_t* cr = image.cr();
  // The plate is inset 2 pixels at top and bottom, so it is 4 pixels shorter than the bar.
  const art::Box box{0, 2, double(menu::kColumnBar.width), menu::kColumnBar.height - 4.0};
  const art::PlateLook sunk{.top = palette::kFaceTop, .bottom = palette::kFaceBottom, .relief = art::Relief::Sunk};
  art::paintPlate(cr, box, art::CornerCuts::all(2), sunk, 29);
  // Two 40-pixel vents, 8 pixels in from each end.
  art::vent(cr, {box.x + 8, box.y + 3, 40, box.h - 6}, 7, 3);
  art::vent(cr, {box.right() - 48, box.y + 3, 40, box.h - 6}, 7, 3);
  art::setSource(cr, palette::kAccentAmber, 0.8);
  // The hazard line runs between the vents: it starts 54 pixels in and is 108 shorter than the
  // plate, leaving 54 pixels clear at each end, and is 2 pixels tall on the centre line.
  cairo_rectangle(cr, box.x + 54, box.y + box.h / 2 - 1, box.w - 108, 2);
  cairo_fill(cr);
  return image;
}

// A slim plate with a glowing chevron pointing left (direction -1) or right (+1).
art::ArtImage paintStripArrow(int direction) {
  const auto size = menu::kStripArrow;
  art::ArtImage image(size.width, size.height);
  cairo_t* cr = image.cr();
  const art::PlateLook navy{.top = art::menu_palette::kNavyTop, .bottom = art::menu_palette::kNavyBottom,
                            .outline = art::menu_palette::kOutline};
  art::paintPlate(cr, {0, 0, double(size.width), double(size.height)}, art::CornerCuts::all(4), navy, 31);
  const double cx = size.width / 2.0, cy = size.height / 2.0;
  // The same path is built twice, once for the glow and once crisp; direction flips the x offsets,
  // so -1 puts the tip at cx - 4 pointing left.
  const auto chevron = [&](cairo_t* c) {
    cairo_move_to(c, cx - 4 * direction, cy - 9);
    cairo_line_to(c, cx + 4 * direction, cy);
    cairo_line_to(c, cx - 4 * direction, cy + 9);
  };
  // The glow is stroked wider (3) than the crisp line (2), so it spreads past it once blurred.
  art::addGlow(image, 2, 2, [&](cairo_t* glow) {
    chevron(glow);
    art::setSource(glow, palette::kAccentCyan);
    cairo_set_line_width(glow, 3);
    cairo_stroke(glow);
  });
  chevron(cr);
  art::setSource(cr, art::menu_palette::kLabelLit);
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  return image;
}

}  // namespace

std::vector<NamedPicture> paintMenuButtons() {
  std::vector<NamedPicture> pictures;
  // The arrows and separator come first, then each button's plain form followed by its lit form,
  // named with a 2 suffix.
  pictures.push_back({"s1", paintStripArrow(-1)});
  pictures.push_back({"s2", paintStripArrow(+1)});
  pictures.push_back({"bar", paintSeparator()});
  for (const auto& button : kButtons) {
    pictures.push_back({button.name, paintButtonPicture(button, false)});
    pictures.push_back({std::string(button.name) + "2", paintButtonPicture(button, true)});
  }
  return pictures;
}

}  // namespace vx::assetgen
