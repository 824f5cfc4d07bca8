#include "exchange/report_drawing.h"
