#include "tender/model/position.h"
