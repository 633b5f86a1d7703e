#pragma once
// Size-derived fields of a ship: hit radius, engine trails, fleet strength.
#include "state/tlod.h"

namespace vx {

// Half the larger picture side plus 10; the cube classes use half the diagonal.
std::int32_t shipRadius(const Tlod& ship, int spriteWidth, int spriteHeight);

// Every trail entry of each engine point at the point's current position.
void resetEngineTrails(Tlod& ship);

// Shields, armour and hull summed and rounded; a few classes have fixed values.
std::int32_t shipStrength(const Tlod& ship);

}  // namespace vx
