#include "uilib/toolkit_start.h"

#include <cstdlib>

void BereiteToolkitStartVor() { ::setenv("GDK_GL", "disable", 0); }
