#include "uilib/quarn_dialog.h"
