#pragma once
// What a designer asks the simulator for.
#include <optional>
#include <string>
#include <vector>

namespace vx::sim {

struct SimOptions {
  std::vector<int> sideOne, sideTwo;  // type codes; the first of side one is ship 1
  int battles = 1;
  unsigned seed = 1;
  int ticksMax = 20000;
  int effectsLevel = 0;
  bool draw = false;
  std::string jsonFile;  // empty: no JSON
};

}  // namespace vx::sim
