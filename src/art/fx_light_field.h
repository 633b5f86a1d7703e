#pragma once
// A floating-point picture that light is added to: glows, fire and planets are
// painted pixel by pixel here and only turned into 8-bit colour at the end.
#include <algorithm>
#include <vector>

#include "art/art_image.h"
#include "art/fx_color.h"

namespace vx::art {

// Light dimmer than this fades to exact black when stored: black is the
// transparent colour, so faint fringes would otherwise show as dark halos.
inline constexpr double kCleanBlack = 0.04;

// Brightness of a soft round glow at `s` = distance / radius: 1 at the centre,
// a bright core with a wide skirt, and exactly 0 from s = 1 on.
double glowFalloff(double s);

class LightField {
 public:
  LightField(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  Rgb& at(int x, int y) { return pixels_[index(x, y)]; }
  const Rgb& at(int x, int y) const { return pixels_[index(x, y)]; }

  // Adds shader(x, y) to every pixel of the box [left, right) x [top, bottom)
  // (clipped to the field). (x, y) are sample points in pixel units: the pixel
  // centres, or a samples x samples grid inside each pixel whose results are
  // averaged, for shapes with sharp edges.
  template <class Shader>
  void addInBox(int left, int top, int right, int bottom, Shader&& shader, int samples = 1);
  template <class Shader>
  void add(Shader&& shader, int samples = 1) {
    addInBox(0, 0, width_, height_, shader, samples);
  }

  void addGlow(double cx, double cy, double radius, const Rgb& color);
  // A glowing line of half-width `width` whose colour runs from tail to head.
  void addStreak(double tailX, double tailY, double headX, double headY, double width, const Rgb& tail,
                 const Rgb& head);
  // Adds `other` (times strength) with its top-left corner at (left, top).
  void addField(const LightField& other, int left, int top, double strength = 1);
  // Lays `other` over the field like fire over a hull: where it is bright it
  // hides what lies beneath, where it is dark it lets it show.
  void cover(const LightField& other, int left, int top);
  void scale(double k);

  // Lays a Cairo picture over the field, as its alpha covers it.
  void composite(ArtImage& image, int left = 0, int top = 0);

  // The stored picture: burnt out to 0..1 and cleaned below `blackCutoff`
  // (0 keeps every glimmer, for pictures that are not see-through); alpha is
  // the brightest channel, so the image also composites like light.
  ArtImage toImage(double blackCutoff = kCleanBlack) const;
  // The image as seen over black.
  static LightField fromImage(ArtImage& image);

 private:
  std::size_t index(int x, int y) const { return std::size_t(y) * std::size_t(width_) + std::size_t(x); }
  int width_, height_;
  std::vector<Rgb> pixels_;
};

template <class Shader>
void LightField::addInBox(int left, int top, int right, int bottom, Shader&& shader, int samples) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  const double step = 1.0 / samples;
  const double weight = step * step;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      Rgb sum;
      for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx) sum += shader(x + (sx + 0.5) * step, y + (sy + 0.5) * step);
      at(x, y) += sum * weight;
    }
  }
}

}  // namespace vx::art
