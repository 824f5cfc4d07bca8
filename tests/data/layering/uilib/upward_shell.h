#include "shell/core/navigator_hit.h"
