#pragma once
// The exotic family's designs, gathered by the look they share.
#include <vector>

#include "assetgen/ships/hull.h"

namespace vx::assetgen::ships::exotic {

std::vector<HullDesign> synthexDesigns();   // probe, spindle
std::vector<HullDesign> cubeDesigns();      // the two Synthex cubes
std::vector<HullDesign> livingDesigns();    // bioship, leviathan
std::vector<HullDesign> stoneDesigns();     // obsidian, veinholt, monolith, nullspire
std::vector<HullDesign> radiantDesigns();   // wayfarer, its vanguard, the sun-forged ship
std::vector<HullDesign> temporalDesigns();  // augury, tessel, phase cruiser
std::vector<HullDesign> phantomDesigns();  // zerath, revenant, whisper, cinder

}  // namespace vx::assetgen::ships::exotic
