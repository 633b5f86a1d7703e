#include "platform/input.h"
