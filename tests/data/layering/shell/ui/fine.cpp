#include "app/application.h"
#include "shell/core/navigator_hit.h"
#include "uilib/quarn_dialog.h"
