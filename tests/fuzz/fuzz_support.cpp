/*
 * Gives the fuzz targets their shared helpers. Each ScratchFolder makes a unique temporary folder
 * with mkdtemp and deletes it and everything in it on destruction. write maps a backslash game
 * path into that folder. FuzzForm puts a form over two such folders and logs in "Fuzz", so
 * readProfileFile can store the input as that user's profile file.
 */
#include "fuzz_support.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

#include "platform/backend.h"

namespace vx::fuzz {

namespace {

std::filesystem::path makeScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vexlor-fuzz-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in place, so pattern then names the folder it created.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
  return pattern;
}

// "\data\game\x.dat" as a path below the folder.
std::filesystem::path below(const std::filesystem::path& root, std::string_view gamePath) {
  std::string relative(gamePath);
  for (char& c : relative)
    if (c == '\\') c = '/';
  // relative_path drops the leading slash, so "\data\game\x.dat" lands at root/data/game/x.dat and
  // does not replace root.
  return root / std::filesystem::path(relative).relative_path();
}

}  // namespace

ScratchFolder::ScratchFolder() : root_(makeScratchFolder()) {}

ScratchFolder::~ScratchFolder() {
  // Errors are swallowed, so a failed removal at exit cannot throw from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

std::filesystem::path ScratchFolder::write(std::string_view gamePath, std::string_view bytes) const {
  const std::filesystem::path file = below(root_, gamePath);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
  return file;
}

FuzzForm::FuzzForm()
    : backend(makeHeadlessBackend({})), form(*backend, DataTree(program.root()), DataTree(user.root()), 1u) {
  form.UserEdit.text = "Fuzz";
}

int readProfileFile(ProfileFile file, const std::uint8_t* data, std::size_t size) {
  static FuzzForm game;
  game.user.write(perProfilePath(game.form.UserEdit.text, file), asText(data, size));
  expectRefusalAtMost([&] { readProfileValues(game.form, game.form.UserEdit.text, file); });
  return 0;
}

}  // namespace vx::fuzz
