/*
 * A seeded burst of sparks. The constructor draws each spark's direction, reach, life and
 * brightness, so the same look and seed always give the same burst. paint draws each spark that is
 * still hot at time t as a streak: the head sits where it has flown by t, and the tail sits where
 * it was one trail earlier. The colour is read from the heat ramp, and the tail is dimmer.
 */
#include "art/fx_sparks.h"

#include <cmath>
#include <numbers>

#include "art/noise.h"

namespace vx::art {

SparkBurst::SparkBurst(const SparkLook& look, std::uint64_t seed) : look_(look) {
  ArtRandom random(seed);
  sparks_.reserve(std::size_t(look.count));
  for (int i = 0; i < look.count; ++i) {
    const double angle = random.range(0, 2 * std::numbers::pi);
    sparks_.push_back({std::cos(angle), std::sin(angle), random.range(look.minReach, look.maxReach),
                       random.range(look.minLife, look.maxLife), random.range(0.6, 1.2)});
  }
}

// Fraction of its full reach a spark has flown at time t (1 at t = 1).
double SparkBurst::travelled(double t) const {
  // This normalization makes travelled(0) = 0. With drag 3 at t = 0.5, it gives 0.777 / 0.950 ≈
  // 0.82. drag must not be 0.
  return (1 - std::exp(-look_.drag * t)) / (1 - std::exp(-look_.drag));
}

void SparkBurst::paint(LightField& field, double t, double cx, double cy, double rx, double ry) const {
  for (const Spark& spark : sparks_) {
    // Heat falls linearly from 1 to 0 over the spark's life; a spark with life 0.5 disappears at t
    // = 0.5.
    const double heat = 1 - t / spark.life;
    if (heat <= 0) continue;
    const Rgb color = sampleRamp(look_.heat, heat) * spark.brightness;
    const double head = spark.reach * travelled(t);
    const double tail = spark.reach * travelled(std::max(0.0, t - look_.trail));
    field.addStreak(cx + spark.dirX * tail * rx, cy + spark.dirY * tail * ry, cx + spark.dirX * head * rx,
                    cy + spark.dirY * head * ry, look_.width, color * 0.35, color);
  }
}

}  // namespace vx::art
