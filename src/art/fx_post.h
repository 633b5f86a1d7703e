#pragma once
// Whole-picture passes over a light field: proper down-sampling for the
// smaller zoom levels, blur, and the camera look of bloom and vignette.
#include "art/fx_light_field.h"

namespace vx::art {

// Each output pixel averages a factor x factor block (sizes must divide).
LightField downsampled(const LightField& field, int factor);

// Approximately Gaussian blur of standard deviation `sigma` pixels.
void blur(LightField& field, double sigma);

// Light brighter than `threshold` bleeds into its surroundings.
void addBloom(LightField& field, double threshold, double sigma, double strength);

// Darkens towards the corners; `strength` is the darkening at the corners.
void applyVignette(LightField& field, double strength);

}  // namespace vx::art
