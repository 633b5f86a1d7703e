#pragma once
// Colours and gradients of the interface art as Cairo sources (channels
// 0..1), and the console palette the battle panel and the menus share.
#include <initializer_list>
#include <memory>

#include <cairo.h>

namespace vx::art {

struct UiColour {
  double r = 0, g = 0, b = 0;

  constexpr UiColour scaled(double k) const { return {r * k, g * k, b * k}; }
  // t = 0 gives this colour, t = 1 the other.
  constexpr UiColour mixed(UiColour other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
  }
};

constexpr UiColour uiRgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
inline constexpr UiColour kUiWhite{1, 1, 1};
inline constexpr UiColour kUiBlack{0, 0, 0};

void setSource(cairo_t* cr, UiColour colour, double alpha = 1.0);
void addStop(cairo_pattern_t* gradient, double offset, UiColour colour, double alpha = 1.0);

struct GradientStop {
  double offset;
  UiColour colour;
  double alpha = 1.0;
};
struct PatternRelease {
  void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};
using Pattern = std::unique_ptr<cairo_pattern_t, PatternRelease>;

// Gradients for cairo_set_source / cairo_mask (Cairo takes its own reference).
Pattern linearGradient(double x0, double y0, double x1, double y1, std::initializer_list<GradientStop> stops);
Pattern radialGradient(double x0, double y0, double r0, double x1, double y1, double r1,
                       std::initializer_list<GradientStop> stops);

namespace palette {
// Gunmetal, lit from above.
constexpr UiColour kMetalTop = uiRgb(70, 80, 92);
constexpr UiColour kMetalBottom = uiRgb(34, 39, 47);
constexpr UiColour kFaceTop = uiRgb(42, 48, 57);  // recessed face plates
constexpr UiColour kFaceBottom = uiRgb(26, 30, 37);
constexpr UiColour kEdgeLight = uiRgb(150, 163, 178);
constexpr UiColour kEdgeShadow = uiRgb(10, 12, 15);
// Screens: dark enough that what the game draws on them reads clearly.
constexpr UiColour kScreen = uiRgb(0, 0, 0);
constexpr UiColour kScreenLine = uiRgb(16, 48, 60);  // faint grids and range rings
// Lettering and lights.
constexpr UiColour kLabel = uiRgb(150, 176, 196);
constexpr UiColour kAccentCyan = uiRgb(70, 200, 255);
constexpr UiColour kAccentAmber = uiRgb(255, 170, 50);
constexpr UiColour kAlertRed = uiRgb(255, 60, 40);
constexpr UiColour kSignalGreen = uiRgb(80, 240, 120);
}  // namespace palette

}  // namespace vx::art
