#pragma once
// The menu's info panel: the text lines right of the setup map.
#include <initializer_list>
#include <string>

#include "state/form.h"

namespace vx {

// Clears the panel and shows these lines from the first.
void showInfoLines(TForm1& form, std::initializer_list<std::string> lines);

// Whether the panel's first line is a refusal, which is shown in red.
bool isRefusalMessage(const std::string& firstLine);

}  // namespace vx
