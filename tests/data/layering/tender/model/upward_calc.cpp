#include "calc/module.h"
