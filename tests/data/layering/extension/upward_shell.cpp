#include "shell/ui/gui_app.h"
