#pragma once
// The simulator program: reads the command line, fights the battles, reports.
#include <iosfwd>
#include <string>
#include <vector>

namespace vx::sim {

// Returns the exit status: 0 done, 1 a data file or the JSON file failed,
// 2 a refused command line.
int runSimulator(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vx::sim
