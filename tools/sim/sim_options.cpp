#include "sim/sim_options.h"
