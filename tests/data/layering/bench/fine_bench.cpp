#include "document/calc_document.h"
#include "samples/run_installations.h"
