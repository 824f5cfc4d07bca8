#include "tagtext/quarn_string.h"
#include "tender/articledb/article.h"
