#pragma once
// A prepared or saved battle as the simulator fights it.
#include <string>

#include "state/form.h"

namespace vx::sim {

// Sets the battle up as the menu loads it ("ambush" or "ambush.dat"), with
// targets given to player ships that have none as the battle start does, so
// that battle creation applies the file's advanced section. Throws DataError.
void setUpScenario(TForm1& form, const std::string& name);

}  // namespace vx::sim
