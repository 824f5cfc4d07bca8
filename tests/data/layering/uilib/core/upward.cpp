#include "exchange/report_forms.h"
