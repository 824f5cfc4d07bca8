#include "tender/exchange/tender_program.h"
#include "uilib/quarn_dialog.h"
