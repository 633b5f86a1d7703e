/*
 * Scatters seeded stars over a LightField: paintStarfield draws each star's position, colour and
 * level from one ArtRandom and hands it to paintStar, which spreads the core over four pixels and,
 * above brightness 1, adds a glow and four streaks. The same seed, count and field size give the
 * same sky.
 */
#include "art/fx_starfield.h"

#include <array>
#include <cmath>
#include <utility>

#include "art/noise.h"

namespace vx::art {

namespace {

constexpr std::array<Rgb, 5> kStarColors = {{
    {1, 0.72, 0.55},
    {1, 0.9, 0.75},
    {1, 1, 1},
    {0.8, 0.88, 1},
    {0.65, 0.78, 1},
}};

// Spreads light over the four pixels nearest to a point between them.
void splat(LightField& field, double x, double y, const Rgb& light) {
  const double fx = x - 0.5, fy = y - 0.5;
  const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
  const double ax = fx - x0, ay = fy - y0;
  // Bilinear weights that sum to one, with pixel centres at half-integers: x = 4.0 gives ax = 0.5
  // and splits evenly between columns 3 and 4, while x = 3.5 puts all the weight on column 3.
  const std::array<double, 4> weights = {(1 - ax) * (1 - ay), ax * (1 - ay), (1 - ax) * ay, ax * ay};
  for (int i = 0; i < 4; ++i) {
    const int px = x0 + (i & 1), py = y0 + (i >> 1);
    // Corners off the field are skipped, so a star at the edge loses that share.
    if (field.contains(px, py)) field.at(px, py) += light * weights[std::size_t(i)];
  }
}

}  // namespace

void paintStar(LightField& field, double x, double y, const Rgb& color, double brightness) {
  splat(field, x, y, color * std::min(brightness, 1.6));
  if (brightness <= 1) return;
  const double extra = brightness - 1;
  field.addGlow(x, y, 2 + 3 * extra, color * (0.25 * extra));
  // Spikes fade from the star outward.
  const double spike = 3 + 5 * extra;
  for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
    field.addStreak(x + dx * spike, y + dy * spike, x, y, 0.4, {}, color * (0.35 * extra));
}

void paintStarfield(LightField& field, int count, std::uint64_t seed, double brightness) {
  ArtRandom random(seed);
  for (int i = 0; i < count; ++i) {
    const double x = random.range(0, field.width()), y = random.range(0, field.height());
    const Rgb color = kStarColors[std::size_t(random.integer(0, int(kStarColors.size()) - 1))];
    // Faint stars far outnumber bright ones.
    const double level = 0.12 + 1.8 * std::pow(random.real(), 7);
    paintStar(field, x, y, color, level * brightness);
  }
}

}  // namespace vx::art
