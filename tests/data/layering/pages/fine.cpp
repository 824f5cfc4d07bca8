#include "uilib/quarn_dialog.h"
#include "shell/core/main_view_control.h"
#include "pages/core/heading_text.h"
