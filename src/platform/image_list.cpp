#include "platform/image_list.h"
