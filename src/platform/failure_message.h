#pragma once
// The one line a program's top level prints for whatever ended its run, so
// that no input ends a program without saying what failed.
#include <string>

namespace vx {

// What the exception being handled says; call it only inside a catch block.
// A DataError names its file and line; anything else says what kind of
// failure it was.
std::string currentFailure();

}  // namespace vx
