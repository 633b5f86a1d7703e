#include "frontend/credits.h"

#include "frontend/profile_files.h"

namespace vx {

void creditsTick(TForm1& form) {
  reservedNameCleanup(form);
  form.Terminated = true;
}

}  // namespace vx
