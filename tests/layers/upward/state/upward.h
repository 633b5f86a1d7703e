#pragma once
// A state header that reaches up into the shell: the layer check must refuse it.
#include "shell/battle_tick.h"
