#include "platform/sound_list.h"
