#pragma once
// The simulator's own resident memory, to show that a long run does not grow.
#include <string>

namespace vx::sim {

// VmRSS of this process in kB, 0 where the system does not say.
long residentKilobytes();

// "resident memory after N battles: K kB\n"
std::string memoryLine(int battlesFought);

}  // namespace vx::sim
