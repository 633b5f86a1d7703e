#include "shell/form_create.h"

#include "frontend/menu_preparation.h"

namespace vx {

void FormCreate(TForm1& form) {
  form.Timer.enabled = false;
  form.backend.showCursor(false);  // the front end draws its own pointer
  form.AssetsPending = 1;
  predspustmenutimer(form, 0);
  form.random.seed(form.seedOverride ? *form.seedOverride : clockSeed());
  form.HudMode = 1;
}

}  // namespace vx
