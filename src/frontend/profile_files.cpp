#include "frontend/profile_files.h"

namespace vx {

void scanProfiles(TForm1&) {}
void loadLastUser(TForm1&) {}
void saveSettings(TForm1&) {}
void saveBudget(TForm1&) {}
void resetBudget(TForm1&) {}
void readStatistics(TForm1&) {}
void battleEndUpdate(TForm1&) {}
void returnToMenuReload(TForm1&) {}
void reservedNameCleanup(TForm1&) {}

}  // namespace vx
