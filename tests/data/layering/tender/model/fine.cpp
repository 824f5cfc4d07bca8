#include "tender/articledb/article.h"
#include "tagtext/quarn_string.h"
