#include <vector>
#include "calc/module.h"
#include "foundation/values.h"
#include "local_header.h"
#include "tagtext/tag_text.h"
