#include "sim/simulator.h"

#include <fstream>
#include <ostream>

#include "platform/data_error.h"
#include "sim/sim_battle.h"
#include "sim/sim_options.h"
#include "sim/sim_report.h"

namespace vx::sim {

namespace {

constexpr int kDone = 0, kFailed = 1, kRefused = 2;

int cannotWrite(std::ostream& err, const std::string& path) {
  err << "vexlor-sim: cannot write " << path << '\n';
  return kFailed;
}

// Battle k runs with seed + k; each one's line is written as it ends, so a
// long run shows its progress.
std::vector<BattleResult> fightAll(const SimOptions& options, std::ostream& out) {
  std::vector<BattleResult> results;
  for (int k = 0; k < options.battles; ++k) {
    results.push_back(fightBattle(options, options.seed + std::uint32_t(k)));
    out << battleLine(results.back()) << std::endl;
  }
  return results;
}

}  // namespace

int runSimulator(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  SimOptions options;
  try {
    options = parseSimOptions(args);
  } catch (const UsageError& error) {
    err << "vexlor-sim: " << error.what() << '\n' << simUsageText();
    return kRefused;
  }
  if (options.help) {
    out << simUsageText();
    return kDone;
  }
  // Opened first: a long run must not end in finding the file unwritable.
  std::ofstream json;
  if (!options.jsonFile.empty()) {
    json.open(options.jsonFile);
    if (!json) return cannotWrite(err, options.jsonFile);
  }
  std::vector<BattleResult> results;
  try {
    results = fightAll(options, out);
  } catch (const DataError& error) {
    err << "vexlor-sim: " << error.what() << '\n';
    return kFailed;
  }
  const Summary summary = summarize(results);
  printTable(out, summary);
  if (!json.is_open()) return kDone;
  json << toJson(options, results, summary).dump(2) << '\n';
  return json ? kDone : cannotWrite(err, options.jsonFile);
}

}  // namespace vx::sim
