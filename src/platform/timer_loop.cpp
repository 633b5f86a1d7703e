#include "platform/timer_loop.h"
