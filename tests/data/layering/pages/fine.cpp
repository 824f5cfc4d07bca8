#include "pages/core/heading_text.h"
#include "shell/core/main_view_control.h"
#include "uilib/quarn_dialog.h"
