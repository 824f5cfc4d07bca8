#include "shell/ui/main_view.h"
