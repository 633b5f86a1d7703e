#pragma once
// The profile and its files: the profile file with the encoded password,
// "last.dt", and the prestige, budget ("prestigetemp"), settings and
// statistics files of each user. Everything is written to the user folder.
#include "state/form.h"

namespace vx {

// Fills ProfileList and ProfileCount from the profile folder.
void scanProfiles(TForm1& form);
// Reads "last.dt" into UserEdit and CreditOrder; a missing file means no last user.
void loadLastUser(TForm1& form);
// Rewrites the settings file with SoundLevel and EffectsLevel.
void saveSettings(TForm1& form);
// Rewrites the budget file with Prestige and EnemyRating and their check values.
void saveBudget(TForm1& form);
// Prestige from the prestige file again, then EnemyRating 0.
void resetBudget(TForm1& form);
// StandingPrestige from the prestige file and the 13 lines of the statistics
// file into StatTotals.
void readStatistics(TForm1& form);
// At the end of a battle: statistics, and a quarter of BattleAward to both the
// budget and the lasting prestige when the battle came to an end. StatTotals
// keeps the totals as they were read, before this battle was added.
void battleEndUpdate(TForm1& form);
// Back in the menu after a battle: budget and settings read again.
// The menu-time steps above never end the game over a bad or missing file:
// a missing settings, statistics or prestige file is written afresh with a
// new profile's values, and a malformed one is named in the info panel.
void returnToMenuReload(TForm1& form);
// At program exit: the reserved logins leave no files behind.
void reservedNameCleanup(TForm1& form);

}  // namespace vx
