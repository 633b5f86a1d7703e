/*
 * Reads and writes a user's profile data: the profile list, the last user, and the settings,
 * budget, prestige and statistics values. Each read or write of per-user values runs inside
 * guardProfileStep. The owner is taken from the user-name field, so UserEdit must hold the
 * intended name when these are called. Budget values are written with check values from checkValue
 * and read back through validated.
 */
#include "frontend/profile_files.h"

#include <algorithm>
#include <vector>

#include "frontend/profile_problem.h"
#include "frontend/profile_store.h"
#include "frontend/reserved_logins.h"
#include "platform/data_error.h"
#include "platform/text_file.h"
#include "state/check_value.h"

namespace vx {

namespace {

// Profile files larger than this many bytes are left out of the list.
constexpr std::size_t kLargestProfileFile = 50000;

const std::string& user(const TForm1& form) { return form.UserEdit.text; }

}  // namespace

void scanProfiles(TForm1& form) {
  form.ProfileCount = 0;
  for (const DataTree::Entry& entry : form.userFiles.list(kProfileFolder, "*.dat")) {
    // ProfileList is filled from index 1, leaving slot 0 unused, and filling stops when
    // ProfileCount reaches its size. At most size() - 1 names fit.
    if (form.ProfileCount == form.ProfileList.size()) break;
    if (entry.size > kLargestProfileFile) continue;
    // Whole names: a 20-letter user name makes a 24-letter file name.
    form.ProfileList[++form.ProfileCount] = entry.name;
  }
}

void loadLastUser(TForm1& form) {
  if (!form.userFiles.find(kLastUserFile)) return;  // nobody has logged in yet
  try {
    TextReader reader = TextReader::open(form.userFiles, kLastUserFile);
    // The name is cut to UserEdit's maximum length.
    std::string name = reader.readLine().substr(0, std::size_t(form.UserEdit.maxLength));
    const int creditOrder = reader.readInt();
    // The second line must be 0 or 1; anything else becomes a DataError naming the file and the
    // line.
    if (creditOrder != 0 && creditOrder != 1)
      throw DataError(reader.name(), reader.lineNumber(), "expected 0 or 1, found " + std::to_string(creditOrder));
    form.CreditOrder = byte(creditOrder);
    // The name is stored only after the second line has passed its check, so a bad file leaves
    // UserEdit unchanged.
    form.UserEdit.text = std::move(name);
    // The name is there already: the password is what the player types next.
    if (!form.UserEdit.text.empty()) form.PasswordEdit.focused = true;
  } catch (const DataError& error) {
    // The reason goes into LoginNotice, and CreditOrder and UserEdit keep their earlier values.
    form.LoginNotice = error.what();
  }
}

void saveSettings(TForm1& form) {
  guardProfileStep(form, [&] {
    // Sound level first, then effects; returnToMenuReload reads them back in this order.
    const std::vector<int> values = {form.SoundLevel, form.EffectsLevel};
    writeProfileValues(form, user(form), ProfileFile::Settings, values);
  });
}

void saveBudget(TForm1& form) {
  guardProfileStep(form, [&] {
    // The check values are refreshed just before writing, so the file pairs each value with a
    // check computed from it.
    form.PrestigeCheck = checkValue(form.Prestige);
    form.EnemyRatingCheck = checkValue(form.EnemyRating);
    const std::vector<int> values = {form.Prestige, form.PrestigeCheck, form.EnemyRating, form.EnemyRatingCheck};
    writeProfileValues(form, user(form), ProfileFile::Budget, values);
  });
}

void resetBudget(TForm1& form) {
  guardProfileStep(form, [&] {
    // The prestige file holds the value at index 0 and its check value at index 1.
    const std::vector<int> prestige = readProfileValues(form, user(form), ProfileFile::Prestige);
    form.Prestige = validated(prestige[0], prestige[1]);
    form.PrestigeCheck = prestige[1];
    form.StandingPrestige = form.Prestige;
    // Resetting the budget also empties the enemy side's rating.
    form.EnemyRating = 0;
  });
}

void readStatistics(TForm1& form) {
  guardProfileStep(form, [&] {
    const std::vector<int> prestige = readProfileValues(form, user(form), ProfileFile::Prestige);
    const std::vector<int> totals = readProfileValues(form, user(form), ProfileFile::Stats);
    form.StandingPrestige = validated(prestige[0], prestige[1]);
    // The totals are copied into StatTotals from its first element on.
    std::ranges::copy(totals, form.StatTotals.begin());
  });
}

void returnToMenuReload(TForm1& form) {
  guardProfileStep(form, [&] {
    const std::vector<int> budget = readProfileValues(form, user(form), ProfileFile::Budget);
    const std::vector<int> settings = readProfileValues(form, user(form), ProfileFile::Settings);
    form.Prestige = validated(budget[0], budget[1]);
    form.PrestigeCheck = budget[1];
    form.EnemyRating = budget[2];  // never validated
    form.EnemyRatingCheck = budget[3];
    // Settings come back in the order saveSettings writes them: sound, then effects.
    form.SoundLevel = byte(settings[0]);
    form.EffectsLevel = byte(settings[1]);
  });
}

void reservedNameCleanup(TForm1& form) {
  // Only reserved names lose their files; every other user's files stay.
  if (!isReservedName(user(form))) return;
  for (ProfileFile file : {ProfileFile::Prestige, ProfileFile::Budget, ProfileFile::Settings, ProfileFile::Stats})
    form.userFiles.remove(perProfilePath(user(form), file));
}

}  // namespace vx
