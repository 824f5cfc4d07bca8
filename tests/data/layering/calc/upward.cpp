#include "document/calc_document.h"
