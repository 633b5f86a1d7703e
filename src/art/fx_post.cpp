/*
 * Passes that work on the whole light field. blur runs three horizontal and vertical running-box
 * passes, which together approach a Gaussian. addBloom takes only the light above a threshold,
 * blurs it, and adds it back. downsampled averages blocks into a smaller field, and applyVignette
 * darkens pixels by their distance from the centre.
 */
#include "art/fx_post.h"

#include <cmath>
#include <stdexcept>

namespace vx::art {

namespace {

// One running-average pass of the given radius along rows or columns.
void boxPass(LightField& field, int radius, bool alongRows) {
  const int length = alongRows ? field.width() : field.height();
  const int lines = alongRows ? field.height() : field.width();
  // The line is copied so that the window reads original values while the pixels are overwritten.
  std::vector<Rgb> line(std::size_t(length), Rgb{});
  const double weight = 1.0 / (2 * radius + 1);
  for (int l = 0; l < lines; ++l) {
    const auto pixel = [&](int i) -> Rgb& { return alongRows ? field.at(i, l) : field.at(l, i); };
    for (int i = 0; i < length; ++i) line[std::size_t(i)] = pixel(i);
    Rgb sum;
    // Seeds the window for index 0. Samples outside the line count as zero but the weight stays
    // the same, so pixels within radius of an end come out darker.
    for (int i = -radius; i <= radius; ++i)
      if (i >= 0 && i < length) sum += line[std::size_t(i)];
    for (int i = 0; i < length; ++i) {
      pixel(i) = sum * weight;
      // The window slides by adding the sample that enters on the right and dropping the one that
      // leaves on the left.
      if (i + radius + 1 < length) sum += line[std::size_t(i + radius + 1)];
      if (i - radius >= 0) sum = sum - line[std::size_t(i - radius)];
    }
  }
}

}  // namespace

LightField downsampled(const LightField& field, int factor) {
  // A factor below 1, or one that does not divide both sizes, throws std::invalid_argument.
  if (factor < 1 || field.width() % factor != 0 || field.height() % factor != 0)
    throw std::invalid_argument("downsampled: size not divisible by the factor");
  LightField small(field.width() / factor, field.height() / factor);
  const double weight = 1.0 / (factor * factor);
  for (int y = 0; y < field.height(); ++y)
    for (int x = 0; x < field.width(); ++x) small.at(x / factor, y / factor) += field.at(x, y) * weight;
  return small;
}

void blur(LightField& field, double sigma) {
  // Three box passes approach a Gaussian; this radius matches its variance.
  const int radius = std::max(1, int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
  for (int pass = 0; pass < 3; ++pass) {
    boxPass(field, radius, true);
    boxPass(field, radius, false);
  }
}

void addBloom(LightField& field, double threshold, double sigma, double strength) {
  LightField bright(field.width(), field.height());
  for (int y = 0; y < field.height(); ++y)
    for (int x = 0; x < field.width(); ++x) {
      const Rgb& c = field.at(x, y);
      const double level = maxChannel(c);
      // Only the excess over the threshold is kept, with its hue. At level 1.5 and threshold 1,
      // the colour is scaled by 1/3.
      if (level > threshold) bright.at(x, y) = c * ((level - threshold) / level);
    }
  blur(bright, sigma);
  field.addField(bright, 0, 0, strength);
}

void applyVignette(LightField& field, double strength) {
  const double cx = field.width() / 2.0, cy = field.height() / 2.0;
  for (int y = 0; y < field.height(); ++y)
    for (int x = 0; x < field.width(); ++x) {
      const double u = (x + 0.5 - cx) / cx, v = (y + 0.5 - cy) / cy;
      // u and v run over [−1, 1], so this is 0.5 at the middle of each edge, where the darkening
      // is strength / 4.
      const double corner = (u * u + v * v) / 2;  // 1 in the corners
      field.at(x, y) *= 1 - strength * corner * corner;
    }
}

}  // namespace vx::art
