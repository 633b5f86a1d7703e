#pragma once
// What the fuzz targets share: scratch folders where the bytes under test
// become the file a reader opens, a headless form for the readers that work on
// one, and the only failure a reader may answer bad bytes with.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "frontend/profile_store.h"
#include "platform/backend.h"
#include "platform/data_error.h"
#include "state/form.h"

namespace vx::fuzz {

// The bytes as text.
inline std::string asText(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// A folder of its own for the process, removed at exit; it stands in for the
// program folder or the user folder.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }
  // Writes the bytes to the game path ("\data\game\x.dat"), folders created.
  std::filesystem::path write(std::string_view gamePath, std::string_view bytes) const;

 private:
  std::filesystem::path root_;
};

// A form on the headless backend whose program and user folders are scratch
// folders; the user "Fuzz" is logged in.
struct FuzzForm {
  ScratchFolder program, user;
  std::unique_ptr<Backend> backend;
  TForm1 form;
  FuzzForm();
};

// Runs the reader. A DataError is the refusal bad bytes should get; anything
// else escapes to the fuzzer as a fault.
template <class Read>
void expectRefusalAtMost(Read&& read) {
  try {
    read();
  } catch (const DataError&) {
  }
}

// The per-profile file of that kind, read as the menu reads it; the body of
// the targets for the four of them.
int readProfileFile(ProfileFile file, const std::uint8_t* data, std::size_t size);

}  // namespace vx::fuzz
