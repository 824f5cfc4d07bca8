#include "document/calc_document.h"
#include "platform/report/canvas.h"
