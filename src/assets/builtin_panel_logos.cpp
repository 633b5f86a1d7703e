// The built-in title logo, our studio's name and the loading caption.
#include <cmath>
#include <numbers>
#include <string_view>

#include "art/ui_glow.h"
#include "art/ui_text.h"
#include "assets/builtin_panel_pictures.h"

namespace vx::builtin {

namespace {

using art::ArtImage;
using art::kUiBlack;
using art::kUiWhite;
using art::TextStyle;
using art::UiColour;
using art::uiRgb;

constexpr double kTurn = 2 * std::numbers::pi;

// Polished chrome across a band of capitals from `top` to `bottom`: sky
// above a bright horizon line, dark ground below it.
void setChrome(cairo_t* cr, double top, double bottom, UiColour tint) {
  cairo_set_source(cr, art::linearGradient(0, top, 0, bottom,
                                           {{0.0, kUiWhite.mixed(tint, 0.15)},
                                            {0.48, tint.mixed(kUiWhite, 0.3).scaled(0.75)},
                                            {0.52, kUiWhite},
                                            {0.56, tint.scaled(0.3)},
                                            {1.0, tint.mixed(kUiWhite, 0.4)}})
                           .get());
}

// A one-pixel rule fading out at both ends.
void fadingRule(cairo_t* cr, double x1, double x2, double y, UiColour colour) {
  cairo_set_source(cr,
                   art::linearGradient(x1, 0, x2, 0, {{0, colour, 0}, {0.5, colour}, {1, colour, 0}}).get());
  cairo_rectangle(cr, x1, y, x2 - x1, 1);
  cairo_fill(cr);
}

// Fading rules either side of a line of text, `gap` clear of it and reaching
// `reach` from its edges, at the height of the middle of its capitals.
void flankWithRules(cairo_t* cr, const TextStyle& style, double centre, double baseline, std::string_view text,
                    UiColour colour, double gap, double reach) {
  const double halfWidth = art::textWidth(cr, style, text) / 2;
  const double ruleY = baseline - art::capHeight(cr, style) / 2;
  fadingRule(cr, centre - halfWidth - reach, centre - halfWidth - gap, ruleY, colour);
  fadingRule(cr, centre + halfWidth + gap, centre + halfWidth + reach, ruleY, colour);
}

// The lit edge of a planet under the title, with a sun rising over it.
void paintPlanetLimb(ArtImage& image, UiColour atmosphere) {
  const double width = image.width();
  const double cx = width / 2, radius = 1500, cy = 262 + radius;
  const double sunX = width * 0.72, sunY = cy - std::sqrt(radius * radius - (sunX - cx) * (sunX - cx));
  const double sunStop = sunX / width;
  const auto limb = [&](cairo_t* cr) { cairo_arc(cr, cx, cy, radius, 0, kTurn); };
  // The air glows brightest towards the sun and fades out at both sides.
  art::addGlow(image, 6, 1.4, [&](cairo_t* cr) {
    cairo_set_source(cr, art::linearGradient(0, 0, width, 0,
                                             {{0, atmosphere, 0},
                                              {0.5, atmosphere, 0.6},
                                              {sunStop, atmosphere.mixed(kUiWhite, 0.4)},
                                              {1, atmosphere, 0}})
                             .get());
    limb(cr);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  });
  cairo_t* cr = image.cr();
  // Haze: the upper air thinning out above the limb.
  cairo_set_source(
      cr, art::radialGradient(cx, cy, radius, cx, cy, radius + 45, {{0, atmosphere, 0.4}, {1, atmosphere, 0}})
              .get());
  cairo_mask(
      cr,
      art::linearGradient(0, 0, width, 0, {{0, kUiWhite, 0}, {sunStop, kUiWhite}, {1, kUiWhite, 0}}).get());
  limb(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_fill(cr);
  // Sunrise: a hot core and a long thin streak along the limb.
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_set_source(cr, art::radialGradient(
                           sunX, sunY, 0, sunX, sunY, 40,
                           {{0, kUiWhite}, {0.15, atmosphere.mixed(kUiWhite, 0.6), 0.8}, {1, atmosphere, 0}})
                           .get());
  cairo_arc(cr, sunX, sunY, 40, 0, kTurn);
  cairo_fill(cr);
  cairo_translate(cr, sunX, sunY);
  cairo_scale(cr, 1, 0.025);
  cairo_set_source(cr,
                   art::radialGradient(0, 0, 0, 0, 0, 260, {{0, kUiWhite, 0.9}, {1, atmosphere, 0}}).get());
  cairo_arc(cr, 0, 0, 260, 0, kTurn);
  cairo_fill(cr);
  cairo_restore(cr);
  // Night falls over the planet towards the picture's lower edge, so the sun's
  // glow is never cut off by it.
  const double height = image.height();
  cairo_set_source(cr, art::linearGradient(0, height - 40, 0, height, {{0, kUiBlack, 0}, {1, kUiBlack}}).get());
  cairo_rectangle(cr, 0, height - 40, width, 40);
  cairo_fill(cr);
}

// Centred text over a soft halo.
void glowingText(ArtImage& image, const TextStyle& style, double x, double y, const char* text, UiColour fill,
                 const art::Halo& halo) {
  art::paintGlowing(image, halo, fill,
                    [&](cairo_t* cr) { art::drawText(cr, style, x, y, text, art::Align::Centre); });
}

}  // namespace

ArtImage drawTitleLogo() {
  constexpr UiColour kSteelBlue = uiRgb(90, 150, 230);
  constexpr UiColour kAtmosphere = uiRgb(50, 140, 255);
  constexpr UiColour kGold = uiRgb(255, 180, 70);
  constexpr double kCentre = 400;
  ArtImage image(800, 330);
  paintPlanetLimb(image, kAtmosphere);
  cairo_t* cr = image.cr();

  const TextStyle title{.size = 132, .tracking = 16, .bold = true, .family = "DejaVu Sans"};
  const double baseline = 196;
  // A forward lean gives the wide letters their speed.
  const auto titlePath = [&](cairo_t* target) {
    cairo_save(target);
    cairo_translate(target, kCentre, baseline);
    const cairo_matrix_t lean = {1, 0, -0.18, 1, 0, 0};
    cairo_transform(target, &lean);
    art::textPath(target, title, 0, 0, "VEXLOR", art::Align::Centre);
    cairo_restore(target);
  };
  art::addGlow(image, 10, 1.3, [&](cairo_t* layer) {
    titlePath(layer);
    art::setSource(layer, kAtmosphere);
    cairo_fill(layer);
  });
  titlePath(cr);
  setChrome(cr, baseline - art::capHeight(cr, title), baseline, kSteelBlue);
  cairo_fill_preserve(cr);
  art::setSource(cr, kUiWhite, 0.55);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);

  const TextStyle subtitle{.size = 34, .tracking = 22, .bold = true};
  const double subtitleY = 250;
  glowingText(image, subtitle, kCentre, subtitleY, "GRIMTIDE 2", kGold.mixed(kUiWhite, 0.45),
              {kGold, 4, 1.2});
  flankWithRules(cr, subtitle, kCentre, subtitleY, "GRIMTIDE 2", kGold, 18, 150);
  return image;
}

ArtImage drawStudioLogo() {
  // Our studio's name under the orbits the intro draws, in their violet.
  constexpr UiColour kViolet = uiRgb(196, 120, 236);
  constexpr UiColour kLavender = uiRgb(150, 120, 200);
  ArtImage image(254, 90);
  cairo_t* cr = image.cr();
  constexpr double kCentre = 127, kNameBaseline = 44, kStudiosBaseline = 70;
  const TextStyle name{.size = 32, .tracking = 3, .bold = true};
  setChrome(cr, kNameBaseline - art::capHeight(cr, name), kNameBaseline, kLavender);
  art::textPath(cr, name, kCentre, kNameBaseline, "QUILLMERE", art::Align::Centre);
  cairo_fill(cr);
  const TextStyle studios{.size = 13, .tracking = 9.5, .bold = true};
  glowingText(image, studios, kCentre, kStudiosBaseline, "STUDIOS", kViolet.mixed(kUiWhite, 0.3), {kViolet, 3, 1.2});
  flankWithRules(cr, studios, kCentre, kStudiosBaseline, "STUDIOS", kViolet, 10, 70);
  return image;
}

ArtImage drawLoadingCaption() {
  ArtImage image(420, 40);
  const TextStyle caption{.size = 28, .tracking = 30, .bold = true};
  const double baseline = 20 + art::capHeight(image.cr(), caption) / 2;
  glowingText(image, caption, 210, baseline, "LOADING", uiRgb(200, 232, 255), {uiRgb(40, 130, 255), 4, 2.0});
  art::clearFaintPixels(image, 16);
  return image;
}

}  // namespace vx::builtin
