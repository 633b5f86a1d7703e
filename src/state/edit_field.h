#pragma once
// A single-line text field laid over the full-screen surface.
#include <string>

#include "platform/color.h"

namespace vx {

struct EditField {
  explicit EditField(int maxLength) : maxLength(maxLength) {}
  std::string text;
  bool visible = false;
  int maxLength;
  TColor textColor = colors::black;
};

}  // namespace vx
