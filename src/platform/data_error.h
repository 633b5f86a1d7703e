#pragma once
// The one error the game raises for bad input files: it names the file and,
// where it applies, the line, so the player (or designer) can fix it.
#include <stdexcept>
#include <string>

namespace vx {

class DataError : public std::runtime_error {
 public:
  DataError(std::string file, int line, const std::string& problem);
  const std::string& file() const { return file_; }
  int line() const { return line_; }  // 0 when the problem is not on one line
  const std::string& problem() const { return problem_; }  // the message without file and line

 private:
  std::string file_;
  int line_;
  std::string problem_;
};

}  // namespace vx
