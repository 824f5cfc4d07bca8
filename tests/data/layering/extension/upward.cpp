#include "tender/exchange/tender_text.h"
