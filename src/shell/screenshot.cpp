/*
 * On F12, writes the back surface to a PNG whose name is the local time to the millisecond, adding
 * a copy number when that name is already taken in the user files' screenshots folder.
 * screenshotKey drives the rest. It prints the saved path to stdout, or the DataError text to
 * stderr. While the battle timer runs it also posts the outcome through postUnlessNewest.
 */
#include "shell/screenshot.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "platform/data_error.h"
#include "platform/picture_file.h"
#include "state/report_lines.h"

namespace vx {

namespace {

// "vexlor-20261213-074512-123": local time down to the millisecond.
std::string timeStamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // Keeps only the milliseconds within the current second, e.g. 5123 ms since the epoch gives 123.
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[40];
  // strftime returns the characters written without the terminator, so snprintf appends right
  // after the 22-character stamp, leaving 18 bytes for "-123".
  const std::size_t length = std::strftime(text, sizeof text, "vexlor-%Y%m%d-%H%M%S", &local);
  std::snprintf(text + length, sizeof text - length, "-%03d", int(millis));
  return text;
}

// Two presses within one millisecond (a script) still get a file each.
std::filesystem::path freeFileName(const DataTree& userFiles) {
  const std::string stamp = timeStamp();
  std::string name = stamp;
  // Copies start at 2, so the names run stamp, stamp-2, stamp-3 until find reports no such file.
  for (int copy = 2; userFiles.find("screenshots\\" + name + ".png"); ++copy)
    name = stamp + "-" + std::to_string(copy);
  return userFiles.forWriting("screenshots\\" + name + ".png");
}

// Throws DataError when the picture cannot be written.
std::filesystem::path saveScreenshot(TForm1& form) {
  const std::filesystem::path file = freeFileName(form.userFiles);
  writePng(form.Draw.surface(), file);
  return file;
}

}  // namespace

void screenshotKey(TForm1& form) {
  if (!form.Input.pressed(Key::F12)) return;
  // An enabled battle timer marks a battle, the only time the report lines hear of the outcome.
  const bool inBattle = form.Timer.enabled;
  try {
    const std::filesystem::path file = saveScreenshot(form);
    std::printf("vexlor: screenshot saved as %s\n", file.c_str());
    if (inBattle) postUnlessNewest(form.ReportLines, "SCREENSHOT SAVED");
  } catch (const DataError& error) {
    std::fprintf(stderr, "vexlor: %s\n", error.what());
    if (inBattle) postUnlessNewest(form.ReportLines, "SCREENSHOT NOT SAVED");
  }
}

}  // namespace vx
