#pragma once
// The end of a battle: the outcome screens over the running battle, and
// leaving it for the front end.
#include "state/form.h"

namespace vx {

void outcomeScreens(TForm1& form);
// Q on the pause screen: back to the front end.
void leaveBattle(TForm1& form);

}  // namespace vx
