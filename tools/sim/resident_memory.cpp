/*
 * Reads this process's VmRSS from Linux's /proc/self/status and formats it as the run's memory
 * line.
 */
#include "sim/resident_memory.h"

#include <fstream>
#include <sstream>

namespace vx::sim {

long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with("VmRSS:")) continue;
    long kilobytes = 0;
    // substr(6) skips "VmRSS:". Extraction skips the spaces and stops before the "kB" unit, and a
    // value that does not parse leaves 0.
    std::istringstream(line.substr(6)) >> kilobytes;
    return kilobytes;
  }
  // A missing file, or a file without a VmRSS line, gives 0.
  return 0;
}

std::string memoryLine(int battlesFought) {
  return "resident memory after " + std::to_string(battlesFought) + " battles: " +
         std::to_string(residentKilobytes()) + " kB\n";
}

}  // namespace vx::sim
