#include "app/application.h"
#include "pages/master_dialog.h"
#include "shell/core/navigator_hit.h"
#include "uilib/quarn_dialog.h"
