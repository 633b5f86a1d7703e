/*
 * Checks that currentFailure, called inside a catch-all handler, turns any thrown value into a
 * single line that names what failed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ios>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/data_error.h"
#include "platform/failure_message.h"

namespace vx {
namespace {

// Each case throws a different type, including an int that is no exception at all. The expected
// text only has to appear somewhere in the message, so extra wording around it is allowed, but a
// newline never is.
TEST(FailureMessage, EveryKindOfFailureGetsOneLineThatSaysWhatFailed) {
  namespace fs = std::filesystem;
  const struct {
    std::function<void()> fail;
    const char* says;
  } cases[] = {
      {[] { throw DataError("panel.txt", 3, "bad value"); }, "panel.txt, line 3: bad value"},
      {[] { throw std::bad_alloc(); }, "out of memory"},
      {[] {
         throw fs::filesystem_error("cannot create directories", "/etc/passwd/x",
                                    std::make_error_code(std::errc::not_a_directory));
       },
       "/etc/passwd/x"},
      {[] { throw std::ios_base::failure("basic_filebuf::underflow error reading the file"); },
       "reading or writing a file failed: basic_filebuf::underflow"},
      {[] { throw std::out_of_range("picture list ships: no item 9"); }, "picture list ships: no item 9"},
      {[] { throw 42; }, "an unknown failure"},
  };
  for (const auto& c : cases) {
    std::string message;
    try {
      c.fail();
    } catch (...) {
      // currentFailure takes no argument, so it has to be called while the exception is still
      // being handled.
      message = currentFailure();
    }
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace vx
