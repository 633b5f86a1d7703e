// Typed names that would leave the user folder, or that a file system
// refuses, are never taken as file names.
#include <gtest/gtest.h>

#include <string>

#include "platform/safe_file_name.h"

namespace vx {
namespace {

TEST(SafeFileName, AcceptsPlainNamesAndRefusesEverythingElse) {
  for (const char* name : {"Ann7", "MOR_52", "ann smith", "x", "Raid-2", "Wolf.pack"})
    EXPECT_TRUE(isSafeFileName(name)) << name;
  using namespace std::string_literals;
  const std::string refused[] = {"", ".", "..", "../x", "a/b", "a\\b", " Ann", "Ann ", ".hidden", "Ann.",
                                 "a:b", "a*b", "a?b", "a<b", "a>b", "a|b", "a\"b", "a\tb", "a\nb", "a\0b"s,
                                 "CON", "nul", "com1.dat"};
  for (const std::string& name : refused)
    EXPECT_FALSE(isSafeFileName(name)) << name;
}

}  // namespace
}  // namespace vx
