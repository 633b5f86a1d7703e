#include "setup/scenario_format.h"

#include "platform/data_error.h"
#include "platform/safe_file_name.h"
#include "state/form.h"

namespace vx {

std::string scenarioPath(std::string_view fileName) { return std::string(kScenarioFolder) + std::string(fileName); }

std::string scenarioFileName(std::string_view battleName) {
  return std::string(battleName) + std::string(kScenarioExtension);
}

bool isValidBattleName(std::string_view battleName) {
  return isSafeFileName(battleName) && scenarioFileName(battleName).size() <= kMaxScenarioNameLength;
}

const DataTree& scenarioTree(const TForm1& form, std::string_view fileName) {
  return form.userFiles.find(scenarioPath(fileName)) ? form.userFiles : form.files;
}

TextReader openScenario(const TForm1& form, std::string_view fileName) {
  return TextReader::open(scenarioTree(form, fileName), scenarioPath(fileName));
}

int readBoundedNumber(TextReader& in, std::string_view field, long long low, long long high) {
  const int line = in.lineNumber();
  const long long value = in.readLineInteger(field);
  if (value < low || value > high) {
    throw DataError(in.name(), line,
                    std::string(field) + " must be from " + std::to_string(low) + " to " + std::to_string(high) +
                        ", found " + std::to_string(value));
  }
  return int(value);
}

}  // namespace vx
