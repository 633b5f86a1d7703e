/*
 * Converts run records to and from JSON result files and merges shard parts into one run.
 * describeRun builds the part that all shards share, and recordJson adds the shard, battles and
 * summary. readPart parses a file back and strips those per-part keys, so mergeParts can compare
 * the remaining descriptions for equality. The merged record has its results sorted by plan index,
 * a default shard, and the matrix's classes recovered from the description.
 */
#include "sim/run_record.h"

#include <algorithm>
#include <set>
#include <string>

#include "platform/data_error.h"
#include "platform/whole_file.h"
#include "sim/sim_report.h"

namespace vx::sim {

namespace {

using nlohmann::json;

// Keys of a result file that differ between the parts of one run.
constexpr const char* kPartKeys[] = {"shard", "battles", "summary"};

// Index 2 of 5 gives "2/5", the K/N form that parseShard reads back.
std::string shardText(Shard shard) { return std::to_string(shard.index) + "/" + std::to_string(shard.count); }

json battleJson(const BattleResult& r, bool matrix) {
  json battle = {{"index", r.index},
                 {"seed", r.seed},
                 {"outcome", outcomeName(r.outcome)},
                 {"ticks", r.ticks},
                 {"lostSideOne", r.lostSideOne},
                 {"lostSideTwo", r.lostSideTwo},
                 {"seconds", r.tickSeconds}};
  // Class positions are written only for a matrix, and battleFrom reads them as -1 when absent.
  if (matrix) {
    battle["sideOneClass"] = r.sideOneClass;
    battle["sideTwoClass"] = r.sideTwoClass;
  }
  return battle;
}

BattleResult battleFrom(const json& battle) {
  BattleResult r;
  r.index = battle.at("index").get<int>();
  r.seed = battle.at("seed").get<std::uint32_t>();
  const std::optional<Outcome> outcome = outcomeNamed(battle.at("outcome").get<std::string>());
  // An unknown outcome name is raised as invalid_argument, which readPart turns into a DataError.
  if (!outcome) throw std::invalid_argument("battle " + std::to_string(r.index) + " has no known outcome");
  r.outcome = *outcome;
  r.ticks = battle.at("ticks").get<long>();
  r.lostSideOne = battle.at("lostSideOne").get<int>();
  r.lostSideTwo = battle.at("lostSideTwo").get<int>();
  r.tickSeconds = battle.at("seconds").get<double>();
  // Read with a default, so battles of a series, which lack these keys, still load.
  r.sideOneClass = battle.value("sideOneClass", -1);
  r.sideTwoClass = battle.value("sideTwoClass", -1);
  return r;
}

struct Part {
  json description;
  Shard shard;
  std::vector<BattleResult> results;
};

// A part of a million battles stays well below this.
constexpr std::uintmax_t kMaxPartBytes = 1u << 30;

Part readPart(const std::filesystem::path& file) {
  // The read is capped at kMaxPartBytes.
  const std::string text = readWholeFile(file, file.string(), kMaxPartBytes);
  try {
    json whole = json::parse(text);
    // The description starts as the whole document; the per-part keys are erased only after the
    // shard and battles are read from it.
    Part part{whole, parseShard(whole.at("shard").get<std::string>()), {}};
    for (const json& battle : whole.at("battles")) part.results.push_back(battleFrom(battle));
    for (const char* key : kPartKeys) part.description.erase(key);
    return part;
  } catch (const json::exception& error) {
    // JSON errors, and the std exceptions from a bad shard or outcome, both become a DataError
    // naming the file.
    throw DataError(file.string(), 0, error.what());
  } catch (const std::exception& error) {  // a bad shard or outcome
    throw DataError(file.string(), 0, error.what());
  }
}

std::vector<MatrixClass> classesOf(const json& description) {
  std::vector<MatrixClass> classes;
  // A series description has no "matrix" key and gives an empty list.
  if (description.contains("matrix"))
    for (const json& c : description["matrix"]["classes"])
      classes.push_back({c.at("code").get<int>(), c.at("name").get<std::string>(), c.at("price").get<int>()});
  return classes;
}

}  // namespace

json describeRun(const SimOptions& options, std::span<const MatrixClass> classes, int plannedBattles) {
  json description = {{"ticksMax", options.ticksMax},
                      {"effects", options.effectsLevel},
                      {"draw", options.draw},
                      {"captains", options.captains},
                      {"seed", options.seed},
                      {"plannedBattles", plannedBattles}};
  // A series records its two fleets instead of a matrix section.
  if (!options.matrix()) {
    description["sideOne"] = options.fleets.sideOne;
    description["sideTwo"] = options.fleets.sideTwo;
    return description;
  }
  json list = json::array();
  for (const MatrixClass& c : classes) list.push_back({{"code", c.code}, {"name", c.name}, {"price", c.price}});
  description["matrix"] = {{"budget", options.budget}, {"battlesEachWay", options.battles}, {"classes", list}};
  return description;
}

json recordJson(const RunRecord& record) {
  json whole = record.description;
  whole["shard"] = shardText(record.shard);
  json battles = json::array();
  // Class positions are included exactly when the record has classes, that is, for a matrix.
  for (const BattleResult& r : record.results) battles.push_back(battleJson(r, !record.classes.empty()));
  whole["battles"] = battles;
  // The summary is computed from this record's results, which is why merging drops it and a merged
  // record gets a fresh one.
  whole["summary"] = summaryJson(summarize(record.results));
  return whole;
}

RunRecord mergeParts(const std::vector<std::filesystem::path>& parts) {
  RunRecord record;
  std::set<int> shardsSeen;
  for (const std::filesystem::path& file : parts) {
    Part part = readPart(file);
    // The first part sets the reference description and shard count for all later parts.
    if (shardsSeen.empty()) {
      record.description = part.description;
      record.shard.count = part.shard.count;
    } else if (part.description != record.description || part.shard.count != record.shard.count) {
      throw DataError(file.string(), 0, "is a part of another run than " + parts.front().string());
    }
    // insert reports false for a shard index already seen.
    if (!shardsSeen.insert(part.shard.index).second)
      throw DataError(file.string(), 0, "repeats shard " + shardText(part.shard));
    record.results.insert(record.results.end(), part.results.begin(), part.results.end());
  }
  // Indices are unique and parseShard keeps them within 1..count, so a set of count indices means
  // every shard is present; parts 1 and 3 of 3 give 2 and fail.
  if (int(shardsSeen.size()) != record.shard.count)
    throw DataError(parts.front().string(), 0,
                    "is one of " + std::to_string(record.shard.count) + " shards, but only " +
                        std::to_string(shardsSeen.size()) + " were given");
  // Sorting by plan index makes the result independent of the order the files were given in.
  std::ranges::sort(record.results, {}, &BattleResult::index);
  // The merged record is the whole run, so it carries the default shard rather than any part's.
  record.shard = {};
  record.classes = classesOf(record.description);
  return record;
}

}  // namespace vx::sim
