#pragma once
// Plain text data files: one value per line, CR LF line ends, read whole.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data_tree.h"

namespace vx {

class TextReader {
 public:
  // displayName names the file in error messages.
  TextReader(std::string displayName, std::string content);
  // Throws DataError when the file does not exist or cannot be read.
  static TextReader open(const DataTree& tree, std::string_view gamePath);
  static TextReader open(const std::filesystem::path& file);

  const std::string& name() const { return name_; }
  int lineNumber() const { return line_; }  // 1-based line the next read starts on
  bool eof() const;

  // The rest of the current line (without its end); "" at the end of the file.
  std::string readLine();
  // Integer read across blanks and line ends: optional sign and digits. At the
  // end of the file it yields 0. Anything else is a DataError.
  int readInt();
  // A value that must stand first on its own line; the rest of the line is a
  // comment. The end of the file is a DataError.
  long long readLineInteger(std::string_view field);
  double readLineReal(std::string_view field);
  std::string readLineText(std::string_view field);

 private:
  std::string name_;
  std::string text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

// Writes lines with CR LF ends; throws DataError when the file cannot be written.
void writeTextFile(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace vx
