#include "exchange/report_export.h"
