/*
 * Runs one profile step and catches any DataError it throws. On failure it logs the message to
 * stderr and adds a heading, the file name and the rest of the message to the form's info lines.
 * It then plays the refusal sound and returns, so the menu keeps running.
 */
#include "frontend/profile_problem.h"

#include <cstdio>
#include <string>

#include "platform/data_error.h"

namespace vx {

namespace {

constexpr int kLastInfoLine = 59;

void addInfoLine(TForm1& form, const std::string& line) {
  // Lines are stored after a pre-increment, so they fill indices 1 to 59. Once 59 is reached,
  // further lines are dropped.
  if (form.TextLineCount >= kLastInfoLine) return;
  form.TextLines[++form.TextLineCount] = line;
}

}  // namespace

void guardProfileStep(TForm1& form, const std::function<void()>& step) {
  try {
    step();
  } catch (const DataError& error) {
    std::fprintf(stderr, "vexlor: %s\n", error.what());
    // A blank separator goes in only when the panel already holds lines.
    if (form.TextLineCount > 0) addInfoLine(form, "");
    addInfoLine(form, "The profile could not be updated:");
    addInfoLine(form, error.file());
    addInfoLine(form, std::string(error.what()).substr(error.file().size() + 2));
    form.DXWaveList1.play("Notavailable", 0);
  }
}

}  // namespace vx
