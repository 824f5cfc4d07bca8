#include "pages/page_base.h"
