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
  // Where the field lies on the screen, and how it treats what is typed.
  int left = 0, top = 0, width = 0, height = 0;
  int fontSize = 16;       // points, in the display face
  bool focused = false;    // takes the typed text
  bool masked = false;     // shown as "*"
  bool lowerCase = false;  // letters are taken in lower case
  bool selectOnFocus = false;  // the first key replaces the text (a hint like "Set battle name")
};

}  // namespace vx
