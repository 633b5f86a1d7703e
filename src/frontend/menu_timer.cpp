/*
 * Runs one front-end tick by dispatching on FrontEndState: 1 intro, 2 login, 3 main menu, 4
 * credits. Any other value does nothing.
 */
#include "frontend/menu_timer.h"

#include "frontend/credits.h"
#include "frontend/intro.h"
#include "frontend/login_screen.h"
#include "frontend/main_menu.h"

namespace vx {

void menutimerTimer(TForm1& form) {
  switch (form.FrontEndState) {
    case 1: introTick(form); break;
    case 2: loginTick(form); break;
    case 3: mainMenuTick(form); break;
    case 4: creditsTick(form); break;
    default: break;
  }
}

}  // namespace vx
