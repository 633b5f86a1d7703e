// Reading only plain files of a bounded size, and writing whole or not at all.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/data_error.h"
#include "platform/whole_file.h"
#include "support/temp_dir.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// Reads the file's bytes unchanged; a file that cannot be opened gives an empty string.
std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Counts entries of every kind, so a leftover temporary file or folder shows up.
int filesIn(const fs::path& folder) { return int(std::distance(fs::directory_iterator(folder), {})); }

TEST(ReadWholeFile, ReadsOnlyPlainFilesOfBoundedSize) {
  const testing::TempDir dir;
  const fs::path plain = dir.write("plain.txt", "12345");
  // The size limit is inclusive: a 5-byte file reads with limit 5, and the refused case below
  // shows that 4 fails. The second argument is the name used in error messages.
  EXPECT_EQ(readWholeFile(plain, "plain.txt", 5), "12345");

  // A link to /dev/zero, a FIFO and a folder are each refused as not a plain file, before any read
  // begins.
  fs::create_symlink("/dev/zero", dir.path() / "zero.bmp");
  fs::create_symlink(plain, dir.path() / "link.txt");
  ASSERT_EQ(::mkfifo((dir.path() / "pipe.txt").c_str(), 0600), 0);
  fs::create_directory(dir.path() / "folder.jpg");
  const struct {
    const char* name;
    std::size_t limit;
    const char* problem;
  } refused[] = {
      {"missing.txt", 100, "file not found"},
      {"zero.bmp", 100, "not a plain file"},  // would be read for ever
      {"pipe.txt", 100, "not a plain file"},  // would wait for a writer for ever
      {"folder.jpg", 100, "not a plain file"},
      {"plain.txt", 4, "file is larger than 4 bytes"},
  };
  for (const auto& c : refused) {
    try {
      readWholeFile(dir.path() / c.name, c.name, c.limit);
      ADD_FAILURE() << c.name << " was read";
    } catch (const DataError& error) {
      EXPECT_EQ(error.what(), std::string(c.name) + ": " + c.problem);
    }
  }
  // Links are followed, and the plain-file and size checks apply to the file the link points at.
  EXPECT_EQ(readWholeFile(dir.path() / "link.txt", "link.txt", 5), "12345") << "a link to a plain file is fine";
}

TEST(WriteFileAtomically, ReplacesTheOldFileAndLeavesNothingElse) {
  const testing::TempDir dir;
  const fs::path file = dir.write("result.json", "an older and much longer result");
  writeFileAtomically(file, "new");
  EXPECT_EQ(contentOf(file), "new");
  // Only the target remains, so the temporary file used for the write was renamed or removed.
  EXPECT_EQ(filesIn(dir.path()), 1);
}

// A file size limit makes the write fail part way, as a full disk does.
class FileSizeLimit {
 public:
  // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
  // process; the previous handler is kept for the destructor.
  explicit FileSizeLimit(rlim_t bytes) : oldSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limited = old_;
    // Only the soft limit is lowered, so the destructor can raise it back to the saved value.
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  // Restores the limit first and then the signal handler, undoing the constructor in reverse
  // order.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit old_{};
  void (*oldSignal_)(int);
};

TEST(WriteFileAtomically, AFailedWriteIsAnErrorAndKeepsTheOldFile) {
  const testing::TempDir dir;
  const fs::path file = dir.write("stats.dat", "old");
  {
    // A 16-byte limit cuts the 1000-byte write short; the limit is lifted at the closing brace,
    // before the checks below.
    const FileSizeLimit limit(16);
    EXPECT_THROW(writeFileAtomically(file, std::string(1000, 'x')), DataError);
  }
  EXPECT_EQ(contentOf(file), "old");
  EXPECT_EQ(filesIn(dir.path()), 1) << "the cut-off temporary file is removed";

  const fs::path folder = dir.path() / "folder";
  fs::create_directory(folder);
  // A path in a missing folder, an existing folder and a device that is always full each make the
  // write fail, and the error names the target.
  for (const fs::path& target : {dir.path() / "missing" / "x.json", folder, fs::path("/dev/full")}) {
    try {
      writeFileAtomically(target, "data");
      ADD_FAILURE() << target << " was written";
    } catch (const DataError& error) {
      EXPECT_EQ(error.file(), target.string());
      EXPECT_NE(std::string(error.what()).find("cannot be written"), std::string::npos) << error.what();
    }
  }
  EXPECT_TRUE(fs::is_character_file("/dev/full")) << "a device is written in place, never replaced";
}

TEST(WriteFileAtomically, CanWriteFileTriesWithoutLeavingAnything) {
  const testing::TempDir dir;
  // canWriteFile tries the write: it is true for a new file and /dev/null, false for a missing
  // folder or a folder itself, and the final count shows that no trace is left.
  EXPECT_TRUE(canWriteFile(dir.path() / "new.json"));
  EXPECT_TRUE(canWriteFile("/dev/null"));
  EXPECT_FALSE(canWriteFile(dir.path() / "missing" / "new.json"));
  EXPECT_FALSE(canWriteFile(dir.path()));
  EXPECT_EQ(filesIn(dir.path()), 0);
}

}  // namespace
}  // namespace vx
