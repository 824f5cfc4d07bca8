#include "shell/core/navigator_drawing.h"
