#include "foundation/values.h"
#include "uilib/core/form_setup.h"
