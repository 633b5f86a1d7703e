/*
 * Runs the simulator command. runSimulator parses the arguments and checks that every requested
 * output file can be written. It then either merges part results or fights a run, and passes the
 * resulting RunRecord to writeResults for the table and any JSON, CSV and PNG files. fightRun
 * plans the battles, keeps the shard's share and fights them in parallel, writing each battle's
 * line as it ends.
 */
#include "sim/simulator.h"

#include <filesystem>
#include <ostream>

#include "platform/data_tree.h"
#include "platform/failure_message.h"
#include "platform/whole_file.h"
#include "sim/battle_plan.h"
#include "sim/heat_map.h"
#include "sim/parallel_battles.h"
#include "sim/resident_memory.h"
#include "sim/run_record.h"
#include "sim/sim_battle.h"
#include "sim/sim_options.h"
#include "sim/sim_report.h"
#include "sim/win_table.h"

namespace vx::sim {

namespace {

constexpr int kDone = 0, kFailed = 1, kRefused = 2;

// The shard's battles of the run's plan, fought options.jobs at a time, all
// sharing one set of pictures; each one's line is written as it ends, in plan
// order, so a long run shows its progress.
RunRecord fightRun(const SimOptions& options, std::ostream& out) {
  const DataTree files(programDataRoot(executableDirectory()));
  RunRecord record;
  // Classes are read only for a matrix run. An empty list later tells writeResults to skip the win
  // table.
  if (options.matrix()) record.classes = readMatrixClasses(files, options.matrixClasses);
  const std::vector<PlannedBattle> plan = planRun(options, record.classes);
  record.description = describeRun(options, record.classes, int(plan.size()));
  record.shard = options.shard;
  const auto shared = std::make_shared<SharedAssets>();
  // The plan's index and classes are copied onto the result, because fightBattle receives only the
  // fleets and seed. WinTable later places the battle by these classes.
  const FightOne fight = [&](const PlannedBattle& p) {
    BattleResult result = fightBattle(options, p.fleets, p.seed, shared);
    result.index = p.index;
    result.sideOneClass = p.sideOneClass;
    result.sideTwoClass = p.sideTwoClass;
    return result;
  };
  int endedCount = 0;
  const BattleEnded ended = [&](const BattleResult& result) {
    out << battleLine(result) << std::endl;
    // A leak shows as growth between the line after the first battles and the last.
    if (++endedCount == options.memoryAfter) out << memoryLine(options.memoryAfter);
  };
  // A jobs value of 0 or less means one battle at a time for every core, as everyCore reports.
  const int jobs = options.jobs > 0 ? options.jobs : everyCore();
  record.results = fightInParallel(shardOf(plan, options.shard), jobs, fight, ended);
  // The closing memory line is numbered by how many battles this shard fought, which can be fewer
  // than the whole plan.
  if (options.memoryAfter > 0) out << memoryLine(int(record.results.size()));
  return record;
}

std::string heatMapTitle(const nlohmann::json& description) {
  const nlohmann::json& matrix = description["matrix"];
  // For example, a budget of 300 with 1 battle each way and no captains gives "Row's win rate
  // against column: fleets of 300 prestige, 1 battle each way".
  const int battles = matrix["battlesEachWay"].get<int>();
  return "Row's win rate against column: fleets of " + std::to_string(matrix["budget"].get<int>()) + " prestige, " +
         std::to_string(battles) + (battles == 1 ? " battle" : " battles") + " each way" +
         (description["captains"].get<bool>() ? ", captains" : "");
}

void writeResults(const RunRecord& record, const SimOptions& options, std::ostream& out) {
  printTable(out, summarize(record.results));
  // The JSON holds the whole record, indented by two spaces, for merged and fought runs alike.
  if (!options.jsonFile.empty()) writeFileAtomically(options.jsonFile, recordJson(record).dump(2) + '\n');
  // A record without classes stops after the table and JSON, so CSV and PNG output needs matrix
  // classes.
  if (record.classes.empty()) return;
  const WinTable table(record.classes, record.results);
  if (!options.csvFile.empty()) writeFileAtomically(options.csvFile, table.csv());
  if (!options.pngFile.empty()) writeFileAtomically(options.pngFile, heatMapPng(table, heatMapTitle(record.description)));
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
  // Tried before any battle: a long run must not end in finding a file unwritable.
  for (const std::string* file : {&options.jsonFile, &options.csvFile, &options.pngFile}) {
    // An empty name means that output is not wanted, so it is not checked.
    if (file->empty() || canWriteFile(*file)) continue;
    err << "vexlor-sim: cannot write " << *file << '\n';
    return kFailed;
  }
  try {
    // Any exception from merging, fighting or writing results ends the run with kFailed, reported
    // through currentFailure.
    const RunRecord record = options.merge()
                                 ? mergeParts(std::vector<std::filesystem::path>(options.mergeParts.begin(),
                                                                                 options.mergeParts.end()))
                                 : fightRun(options, out);
    writeResults(record, options, out);
  } catch (...) {
    err << "vexlor-sim: " << currentFailure() << '\n';
    return kFailed;
  }
  return kDone;
}

}  // namespace vx::sim
