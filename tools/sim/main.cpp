// vexlor-sim: fights battles headless, as fast as the machine allows, and
// tells who won. See --help for the options.
#include <iostream>
#include <string>
#include <vector>

#include "sim/simulator.h"

int main(int argc, char** argv) {
  return vx::sim::runSimulator(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
