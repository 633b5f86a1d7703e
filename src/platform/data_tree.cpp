#include "platform/data_tree.h"
