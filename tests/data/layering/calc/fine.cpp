#include "foundation/values.h"
#include "tagtext/tag_text.h"
#include "calc/module.h"
#include <vector>
#include "local_header.h"
