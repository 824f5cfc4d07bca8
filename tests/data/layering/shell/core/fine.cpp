#include "app/application.h"
#include "uilib/core/diagram_axes.h"
