#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/data_error.h"

namespace vx {

namespace fs = std::filesystem;

namespace {

// Closes the descriptor on every path out; close() reports late write errors
// (a full disk on a network file system), so a checked close clears it first.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

std::string lastError() { return std::strerror(errno); }

[[noreturn]] void cannotWrite(const fs::path& file, const std::string& reason) {
  throw DataError(file.string(), 0, "cannot be written: " + reason);
}

// Whole buffer, across short writes and interrupted calls.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(std::size_t(written));
  }
  return true;
}

// The target's temporary sibling: one per process, so two runs writing the
// same file never write into each other's temporary file.
fs::path temporaryFor(const fs::path& file) {
  fs::path temporary = file;
  temporary += "." + std::to_string(::getpid()) + ".tmp";
  return temporary;
}

// An existing target that is neither a plain file nor a link to one.
bool isDevice(const fs::path& file) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  return !error && fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status);
}

void writeInPlace(const fs::path& file, std::string_view bytes) {
  FileDescriptor out(::open(file.c_str(), O_WRONLY | O_CLOEXEC));
  if (out.get() < 0 || !writeAll(out.get(), bytes)) cannotWrite(file, lastError());
  if (!out.close()) cannotWrite(file, lastError());
}

}  // namespace

std::string readWholeFile(const fs::path& file, const std::string& displayName, std::uintmax_t maxBytes) {
  FileDescriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat info {};
  if (in.get() < 0 || ::fstat(in.get(), &info) != 0) throw DataError(displayName, 0, "file not found");
  if (!S_ISREG(info.st_mode)) throw DataError(displayName, 0, "not a plain file");
  if (std::uintmax_t(info.st_size) > maxBytes)
    throw DataError(displayName, 0, "file is larger than " + std::to_string(maxBytes) + " bytes");
  std::string bytes(std::size_t(info.st_size), '\0');
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = ::read(in.get(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw DataError(displayName, 0, "file cannot be read: " + lastError());
    if (got == 0) break;  // shrank while we read: what is there is the file
    filled += std::size_t(got);
  }
  bytes.resize(filled);
  return bytes;
}

void writeFileAtomically(const fs::path& file, std::string_view bytes, Flush flush) {
  if (isDevice(file)) return writeInPlace(file, bytes);
  const fs::path temporary = temporaryFor(file);
  FileDescriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (out.get() < 0) cannotWrite(file, lastError());
  const bool written =
      writeAll(out.get(), bytes) && (flush == Flush::ToCache || ::fsync(out.get()) == 0) && out.close();
  const std::string reason = lastError();
  std::error_code error;
  if (written) fs::rename(temporary, file, error);
  if (!written || error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    cannotWrite(file, written ? error.message() : reason);
  }
}

bool canWriteFile(const fs::path& file) {
  if (isDevice(file)) return ::access(file.c_str(), W_OK) == 0;
  std::error_code error;
  if (fs::is_directory(file, error)) return false;
  const fs::path temporary = temporaryFor(file);
  FileDescriptor probe(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (probe.get() < 0) return false;
  fs::remove(temporary, error);
  return true;
}

}  // namespace vx
